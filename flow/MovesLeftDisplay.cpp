/*
 * Passes the level controller's remaining moves to Set, on each change and again on every enable.
 */
#include "flow/MovesLeftDisplay.h"

void MovesLeftDisplay::Awake() {
    if (::LevelController* controller = LevelController())
        controller->OnMovesCountModified.Subscribe(this, &MovesLeftDisplay::Set);
}

void MovesLeftDisplay::OnEnable() {
    if (::LevelController* controller = LevelController())
        Set(controller->MovesLeft());
}
