// A menu that keeps to the safe area lays out inside what a notch and rounded corners leave of
// the screen, and a shade inside it still reaches the edges; the event system presses what
// is drawn there.
#include "UiFixture.h"

#include "platform/core/Scene.h"
#include "platform/ui/SafeArea.h"

namespace uitest {
namespace {

class SafeAreaTest : public UiFixture {
protected:
    // A phone upright at 1080 × 1920 shows a canvas of 800 × 1422.2, 1.35 pixels a unit.
    SafeAreaTest() : UiFixture({1080, 1920}) {
        headless::Video(engine).SetSafeArea({135, 27, 108, 0}); // pixels: 100, 20, 80, 0 units
    }
    Rect RectOf(RectTransform& rt) { return rt.GetRect(screen()); }
};

TEST_F(SafeAreaTest, AMenuKeepsInsideAndItsShadeReachesTheEdges) {
    RectTransform& menu = Widget("Menu", nullptr, {0, 0});
    menu.Stretch();
    menu.Owner().AddComponent<SafeArea>();
    RectTransform& shade = Widget("Shade", &menu.Owner(), {0, 0});
    shade.Stretch();
    shade.Owner().AddComponent<SafeArea>().toEdges = true;
    // A round button in the top-right corner, 120 units from each of its edges.
    RectTransform& corner = Widget("Corner", &menu.Owner(), {100, 100}, {-120, -120});
    corner.anchorMin = corner.anchorMax = {1, 1};

    const Rect m = RectOf(menu), s = RectOf(shade), c = RectOf(corner);
    EXPECT_NEAR(m.x, 0, 0.01f);
    EXPECT_NEAR(m.y, 80, 0.01f);
    EXPECT_NEAR(m.width, 780, 0.01f);
    EXPECT_NEAR(m.height, 1422.22f - 180, 0.02f);
    EXPECT_NEAR(s.y, 0, 0.01f);
    EXPECT_NEAR(s.height, 1422.22f, 0.02f);
    EXPECT_NEAR(c.x + c.width / 2, 800 - 20 - 120, 0.01f);
    EXPECT_NEAR(c.y + c.height / 2, 1422.22f - 100 - 120, 0.02f);

    // Without a safe area the same menu fills the canvas.
    headless::Video(engine).SetSafeArea({});
    EXPECT_NEAR(RectOf(menu).height, 1422.22f, 0.02f);
}

TEST_F(SafeAreaTest, ATapOnAButtonMovedInFromTheNotchPressesIt) {
    RectTransform& menu = Widget("Menu", nullptr, {0, 0});
    menu.Stretch();
    menu.Owner().AddComponent<SafeArea>();
    Button& button = MakeButton("Corner", &menu.Owner(), {100, 100}, {60, -60});
    auto& rt = *button.GetComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 1};
    int clicks = 0;
    button.onClick.Subscribe(button, [&clicks] { ++clicks; });
    headless::StepFrames(engine, 1);
    // Its centre is 100 units below the top edge plus 60: where a tap there lands.
    Tap({60, 1422.22f - 100 - 60});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace uitest
