#pragma once
// Stands between the game controller and the level controller for one level at a time: shows
// the gameplay objects, sets the level with how it scores, and passes the level controller's
// win or loss on. The score and the stars are the board's Play's, read on every call.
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
    // 0 while playing and after a loss; from the solving turn on, the score of the win.
    int CurrentScore() const;
    // Not capped at m_starsCount (the displays clamp it).
    int CurrentStars() const;
    // The editor's scoring values, as the Play of a level uses them.
    PlayScoring Scoring() const;
    // x = pack id, y = level id of the level last started.
    platform::Vector2Int CurrentLevel() const { return m_currentLevel; }
    static const Level* CurrentLevelReference();

    void StartLevel(int packID, int levelID);
    // A board from outside the packs (an endless board); CurrentLevel() reads (-1, -1).
    void StartBoard(const Level& board);
    void Show();
    void Hide();
    void QuitGame();

protected:
    void Awake() override;

private:
    void Play(const Level& board, platform::Vector2Int address);
    static GameplayController* Instance();
    void GameWon();
    void GameLost();

    static platform::Ref<GameplayController> m_instance;
    platform::Vector2Int m_currentLevel{0, 0};
};
