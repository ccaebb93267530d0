#pragma once
// The one rule of the game's time scale: time runs while nothing stands between the player and
// the game (the gameplay menu, or the menus away from a level, where a pending result screen
// still comes), and stands still on the pause, settings and result menus, under any popup, and
// while the scene holds it.
#include "flow/MenuController.h"

namespace TimeRule {

float TimeScaleFor(MenuController::MenuID menu, bool popupShown, bool heldByScene);

} // namespace TimeRule
