#pragma once
// The sounds of play, heard from the game's own events rather than called from its rules: the
// pop of every turn, the water running from the solving turn until the cactus has revived, the
// chime as the won screen shows its stars, and a soft sound on a loss. The water stops while
// the board is left (pause, settings, a quit) and runs on when play resumes mid-sequence.
#include "flow/GameplayController.h"
#include "flow/MenuController.h"
#include "platform/core/Component.h"

class PipesController;

class GameSounds : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<PipesController> m_board;
    platform::Ref<GameplayController> m_gameplay;
    platform::Ref<MenuController> m_menus;

    bool WaterRunning() const { return m_waterRunning; }

protected:
    void Start() override;

private:
    void WaterStarts();
    void WaterEnds();
    void MenuSet(MenuController::MenuID id);
    void MenuLeft(MenuController::MenuID id);

    bool m_waterRunning = false;
};
