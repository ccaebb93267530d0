#pragma once
// Stands between the game controller and the level controller for one level at a time: shows
// the gameplay objects, sets the level, fixes its maximum score, and turns the level
// controller's win or loss into a score and a star count.
#include "levels/LevelController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

using GameplayEvent = platform::Event<>;

class GameplayController : public platform::Component {
public:
    GameplayEvent OnGameWon;
    GameplayEvent OnGameLost;

    // Editor-set.
    platform::Ref<::LevelController> m_levelController;
    platform::Ref<platform::SceneObject> m_gameplayParent;
    int m_starsCount = 3;
    float m_starsScoreRate = 0.9f;
    int m_scorePerMoveLeft = 20;
    float m_maxMovesLeftRatio = 0.35f;

    ::LevelController* LevelController() const { return m_levelController.Get(); }
    int CurrentScore() const { return m_currentScore; }
    // Computed on every read; not capped at m_starsCount (the displays clamp it).
    int CurrentStars() const;
    // x = pack id, y = level id of the level last started.
    platform::Vector2Int CurrentLevel() const { return m_currentLevel; }
    static const Level* CurrentLevelReference();

    void StartLevel(int packID, int levelID);
    // A board from outside the packs (an endless board); CurrentLevel() reads (-1, -1).
    void StartBoard(const Level& board);
    void Show();
    void Hide();
    void QuitGame();

    // The maximum score of a budget: round-half-even(ratio * budget) moves, times the points.
    static int MaxScoreFor(int budget, float maxMovesLeftRatio, int scorePerMoveLeft);
    // floor(score / (rate * maxScore) * count) in single precision; 0 for a score of 0, and
    // `count` for a positive score over a maximum score of 0.
    static int StarsFor(int score, int maxScore, float starsScoreRate, int starsCount);

protected:
    void Awake() override;

private:
    void Play(const Level& board, platform::Vector2Int address);
    static GameplayController* Instance();
    void GameWon();
    void GameLost();

    static platform::Ref<GameplayController> m_instance;
    int m_currentScore = 0;
    platform::Vector2Int m_currentLevel{0, 0};
};
