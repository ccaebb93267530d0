#pragma once
// The interface half of the game scene: the seven menus with their shared backdrop, the
// gameplay view's labels and buttons, the result screens, and the game controller that drives
// them. Every button has a stable object name (docs/scene.md) that scripts press.
#include "scene/WorldBuilder.h"

class GameController;
class MenuController;
class LevelSelect;
class PackButton;
class SettingsController;
class QuitOffer;
class EndlessBoards;
namespace platform {
class Button;
class Text;
} // namespace platform

#include <vector>

struct Menus {
    platform::SceneObject* canvas = nullptr;
    GameController* game = nullptr;
    MenuController* navigation = nullptr;
    LevelSelect* levelSelect = nullptr;
    std::vector<PackButton*> packButtons;
    EndlessBoards* endless = nullptr;
    platform::Text* seedLabel = nullptr;
    platform::SceneObject* levelLabel = nullptr;
    platform::Button* privacyButton = nullptr; // opens the privacy policy (wired with the services)
    platform::Button* helpButton = nullptr;    // shows how to play (wired with the popups)
    platform::Button* hintButton = nullptr;    // in a level: a hint (wired with the hints)
    platform::SceneObject* junctionTip = nullptr; // the junction tutorial's tip, under the board
    SettingsController* settings = nullptr;
    platform::Button* resetButton = nullptr; // asks before it resets (wired with the popups)
    QuitOffer* quit = nullptr;               // the desktop's way out (asks through the popups)
};

namespace MenusBuilder {

Menus Build(platform::Scene& scene, const World& world);

} // namespace MenusBuilder
