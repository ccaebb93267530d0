/*
 * Starts one board at a time and relays how it ends. StartLevel and StartBoard both go through
 * Play, which stores the address, activates the gameplay parent and hands the board and its
 * scoring to the level controller. The level controller's win and loss, subscribed to in Awake,
 * come back out as OnGameWon and OnGameLost.
 */
#include "flow/GameplayController.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSingleton.h"

using namespace platform;

Ref<GameplayController> GameplayController::m_instance;

GameplayController* GameplayController::Instance() {
    return CachedInScene(m_instance);
}

// Null without a gameplay controller or without its level controller, so a caller has to test the
// result.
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

PlayScoring GameplayController::Scoring() const {
    return {m_starsCount, m_starsScoreRate, m_scorePerMoveLeft, m_maxMovesLeftRatio};
}

int GameplayController::CurrentScore() const {
    return m_levelController ? m_levelController->CurrentPlay().Score() : 0;
}

int GameplayController::CurrentStars() const {
    return m_levelController ? m_levelController->CurrentPlay().Stars() : 0;
}

// at() throws std::out_of_range for an id outside the packs, and for a negative one too, since the
// cast makes it a huge index. The lookup comes before Play runs, so a bad id leaves the stored
// address as it was.
void GameplayController::StartLevel(int packID, int levelID) {
    Play(m_levelController->Packs()
             .at(static_cast<std::size_t>(packID))
             .levels.at(static_cast<std::size_t>(levelID)),
         {packID, levelID});
}

void GameplayController::StartBoard(const Level& board) {
    Play(board, {-1, -1});
}

void GameplayController::Play(const Level& board, platform::Vector2Int address) {
    StopAllTasks();
    // Set before the level: the labels that follow a level change read it.
    m_currentLevel = address;
    Show();
    m_levelController->SetLevel(board, Scoring());
}

void GameplayController::Show() {
    if (m_gameplayParent)
        m_gameplayParent->SetActive(true);
}

void GameplayController::Hide() {
    if (m_gameplayParent)
        m_gameplayParent->SetActive(false);
}

// m_currentLevel is left alone, so CurrentLevel() still names the level that was quit.
void GameplayController::QuitGame() {
    StopAllTasks();
    Hide();
}

void GameplayController::GameWon() {
    OnGameWon.Invoke();
}

void GameplayController::GameLost() {
    OnGameLost.Invoke();
}
