/*
 * Turns events of the board, the gameplay controller and the menus into sound effects. Start makes
 * the subscriptions, and from then on the handlers run as those events fire. They share one flag,
 * m_waterRunning, which means that the water sequence is under way, not that its sound can be
 * heard at this moment.
 */
#include "flow/GameSounds.h"

#include "audio/AudioController.h"
#include "board/PipesController.h"

using MenuID = MenuController::MenuID;

void GameSounds::Start() {
    if (PipesController* board = m_board.Get()) {
        board->OnRotate.Subscribe(*this, [] { AudioController::PlaySFX(AudioController::POP); });
        board->OnPipesConnected.Subscribe(this, &GameSounds::WaterStarts);
    }
    if (GameplayController* gameplay = m_gameplay.Get()) {
        gameplay->OnGameWon.Subscribe(this, &GameSounds::WaterEnds);
        gameplay->OnGameLost.Subscribe(*this,
                                       [] { AudioController::PlaySFX(AudioController::LOSS); });
        // A new board ends whatever water the last one had running.
        if (::LevelController* levels = gameplay->LevelController())
            levels->OnLevelLoaded.Subscribe(*this, [this](int) { WaterEnds(); });
    }
    if (MenuController* menus = m_menus.Get()) {
        menus->OnMenuSet.Subscribe(this, &GameSounds::MenuSet);
        menus->OnMenuLeft.Subscribe(this, &GameSounds::MenuLeft);
    }
}

void GameSounds::WaterStarts() {
    m_waterRunning = true;
    AudioController::PlaySFX(AudioController::WATER);
}

// A win and a level load both come here. After a win has ended the water, the next load finds the
// flag clear and returns.
void GameSounds::WaterEnds() {
    if (!m_waterRunning)
        return;
    m_waterRunning = false;
    AudioController::StopSFX(AudioController::WATER);
}

void GameSounds::MenuSet(MenuID id) {
    if (id == MenuID::EndWon)
        AudioController::PlaySFX(AudioController::WIN);
    else if (id == MenuID::Gameplay && m_waterRunning)
        AudioController::PlaySFX(AudioController::WATER);
}

// The flag stays set here; clearing it would keep MenuSet from starting the water again on the
// return.
void GameSounds::MenuLeft(MenuID id) {
    // The water stands still with the board behind a menu; so does its sound.
    if (id == MenuID::Gameplay && m_waterRunning)
        AudioController::StopSFX(AudioController::WATER);
}
