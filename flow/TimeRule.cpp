/*
 * Gives a time scale of 0 or 1, with a popup or the scene's hold outranking the menu.
 */
#include "flow/TimeRule.h"

namespace TimeRule {

float TimeScaleFor(MenuController::MenuID menu, bool popupShown, bool heldByScene) {
    using MenuID = MenuController::MenuID;
    if (popupShown || heldByScene)
        return 0;
    switch (menu) {
    case MenuID::Pause:
    case MenuID::Settings:
    case MenuID::EndWon:
    case MenuID::EndLost:
        return 0;
    // A menu not listed above lets time run.
    default:
        return 1;
    }
}

} // namespace TimeRule
