/*
 * Puts one board at a time into play and turns its outcome into a score and stars. Play shows the
 * view, sets the level and derives its maximum score from the move budget. The level controller's
 * won and lost events, subscribed in Awake, set the score first and are then passed on to this
 * class's own listeners. Stars are not stored but worked out from the score on each request.
 */
#include "flow/GameplayController.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSingleton.h"

#include <cmath>

using namespace platform;

Ref<GameplayController> GameplayController::m_instance;

GameplayController* GameplayController::Instance() {
    return CachedInScene(m_instance);
}

const Level* GameplayController::CurrentLevelReference() {
    GameplayController* instance = Instance();
    if (instance == nullptr || !instance->m_levelController)
        return nullptr;
    return instance->m_levelController->CurrentLevel();
}

void GameplayController::Awake() {
    if (m_levelController) {
        m_levelController->OnLevelWon.Subscribe(this, &GameplayController::GameWon);
        m_levelController->OnLevelLost.Subscribe(this, &GameplayController::GameLost);
    }
}

int GameplayController::MaxScoreFor(int budget, float maxMovesLeftRatio, int scorePerMoveLeft) {
    // With a ratio of 0.25, a budget of 10 gives 2.5 and rounds to 2, while 14 gives 3.5 and
    // rounds to 4; at 100 a move that is 200 and 400.
    const float r = maxMovesLeftRatio * static_cast<float>(budget);
    // nearbyint follows the default rounding mode: halfway cases go to the even neighbour.
    const int n = static_cast<int>(std::nearbyint(r));
    return n * scorePerMoveLeft;
}

int GameplayController::StarsFor(int score, int maxScore, float starsScoreRate, int starsCount) {
    // Without this test, 0 / 0 for a maximum of 0 would reach the non-finite case below and earn
    // full stars.
    if (score == 0)
        return 0;
    const float d = starsScoreRate * static_cast<float>(maxScore);
    const float q = static_cast<float>(score) / d;
    const float s = q * static_cast<float>(starsCount);
    if (!std::isfinite(s))
        return starsCount;
    // Part stars are dropped: score 150 of 400 at rate 0.75 and 3 stars is 150 / 300 * 3 = 1.5, so
    // 1.
    return static_cast<int>(std::floor(s));
}

int GameplayController::CurrentStars() const {
    const int maxScore = m_levelController ? m_levelController->CurrentLevelMaxScore() : 0;
    return StarsFor(m_currentScore, maxScore, m_starsScoreRate, m_starsCount);
}

void GameplayController::StartLevel(int packID, int levelID) {
    // A pack or level out of range throws from at() before Play has changed anything.
    Play(m_levelController->Packs()
             .at(static_cast<std::size_t>(packID))
             .levels.at(static_cast<std::size_t>(levelID)),
         {packID, levelID});
}

void GameplayController::StartBoard(const Level& board) {
    // No pack holds this board, so its address must not be used to index the packs.
    Play(board, {-1, -1});
}

void GameplayController::Play(const Level& board, platform::Vector2Int address) {
    StopAllTasks();
    // Set before the level: the labels that follow a level change read it.
    m_currentLevel = address;
    Show();
    m_levelController->SetLevel(board);
    m_levelController->SetCurrentLevelMaxScore(MaxScoreFor(
        m_levelController->CurrentLevelMaxMoves(), m_maxMovesLeftRatio, m_scorePerMoveLeft));
    // The previous score is lost here, so a win still to be recorded must be saved before Play;
    // GameController::BeginBoard does that.
    m_currentScore = 0;
}

void GameplayController::Show() {
    if (m_gameplayParent)
        m_gameplayParent->SetActive(true);
}

void GameplayController::Hide() {
    if (m_gameplayParent)
        m_gameplayParent->SetActive(false);
}

void GameplayController::QuitGame() {
    StopAllTasks();
    Hide();
}

void GameplayController::GameWon() {
    m_currentScore = m_levelController->MovesLeft() * m_scorePerMoveLeft;
    OnGameWon.Invoke();
}

void GameplayController::GameLost() {
    m_currentScore = 0;
    OnGameLost.Invoke();
}
