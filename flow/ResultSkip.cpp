/*
 * Turns a press that no button claims into a jump to the end of whatever the current menu is
 * showing. Update rules out a covered menu before Asked reads the input, then the menu picks the
 * target.
 */
#include "flow/ResultSkip.h"

#include "flow/MenuFocus.h"
#include "flow/Pressable.h"
#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

using namespace platform;
using MenuID = MenuController::MenuID;

bool ResultSkip::Asked() {
    Engine& engine = GetEngine();
    const Input& input = engine.GetInput();
    // A pointer press decides alone: on a button the answer is false, even if Space goes down in
    // the same frame.
    if (input.pointerPressed) {
        const Vector2Int screen = engine.GetFacilities().GetVideo().ScreenSize();
        return Pressable::ButtonAt(engine.GetScene(), input.pointerPosition, screen) == nullptr;
    }
    if (!input.AnyKeyDown({"Space", "Enter"}))
        return false;
    const auto* focus = engine.GetScene().FindFirst<MenuFocus>();
    // With no MenuFocus in the scene, the keys count as a skip.
    return focus == nullptr || !focus->RingShown();
}

void ResultSkip::Update() {
    MenuController* menus = m_menus.Get();
    if (menus == nullptr || menus->Covered() || !Asked())
        return;
    switch (menus->CurrentMenu()) {
    case MenuID::Gameplay:
        if (GameController* game = m_game.Get())
            game->SkipToResult();
        break;
    case MenuID::EndWon:
        if (EndScreen* screen = m_won.Get())
            screen->Finish();
        break;
    case MenuID::EndLost:
        if (EndScreen* screen = m_lost.Get())
            screen->Finish();
        break;
    default:
        break;
    }
}
