// The screen turned after the game has started (a phone rotated, a window dragged upright):
// each menu arranges itself for the new shape then, not only for the shape it started on.
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace scenetest {
namespace {

class TurnedScreenTest : public SceneFixture {
protected:
    void Turn(Vector2Int screen) {
        headless::Video(engine).SetScreenSize(screen);
        headless::StepFrames(engine, 2);
    }

    // Every shown button inside the screen's width (the grids scroll up and down, never
    // sideways).
    void ExpectButtonsInside(const std::string& what, Vector2Int screen) {
        for (Button* button : All<Button>()) {
            if (!button->Owner().ActiveInHierarchy())
                continue;
            const Canvas* canvas = nullptr;
            for (const SceneObject* at = &button->Owner(); at && !canvas; at = at->Parent())
                canvas = at->GetComponent<Canvas>();
            ASSERT_NE(canvas, nullptr) << button->Owner().Name();
            const Rect rect = canvas->CanvasToScreen(
                button->Owner().GetComponent<RectTransform>()->GetRect(screen), screen);
            EXPECT_GE(rect.x, -0.5f) << what << ": " << button->Owner().Name();
            EXPECT_LE(rect.x + rect.width, screen.x + 0.5f)
                << what << ": " << button->Owner().Name();
        }
    }
};

TEST_F(TurnedScreenTest, TheMenusFollowTheScreenWhenItTurnsAfterTheStart) {
    headless::StepFrames(engine, 2);
    const Vector2Int upright{360, 640}, wide{1600, 900};
    Turn(upright);
    ExpectButtonsInside("main menu, turned upright", upright);
    The<GameController>().ToPackSelect();
    headless::StepFrames(engine, 2);
    ExpectButtonsInside("pack select, upright", upright);
    Turn(wide);
    ExpectButtonsInside("pack select, turned back", wide);
    Turn(upright);
    ExpectButtonsInside("pack select, upright again", upright);
}

} // namespace
} // namespace scenetest
