/*
 * Drives the UI layout on a real headless engine and compares the resulting rectangles and points
 * with numbers worked out by hand. Each LayoutTest body runs once per screen size; the fixture
 * builds the canvas for that size, the test adds widgets to it, and GetRect reports where they
 * land in canvas units. The cases therefore rest on the canvas size and not on the pixel size. The
 * last test needs no engine: it asks a bare Canvas about screen sizes passed in directly.
 */
#include "UiFixture.h"

#include "platform/core/Scene.h"

namespace uitest {
namespace {

// Rectangles are x, y, width, height in canvas units, measured from the bottom-left corner with y
// running up.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect on1600x900;  // canvas 1600 × 900, scale 1
    Rect on2400x1080; // canvas 2000 × 900, scale 1.2
};

// Between spread anchors sizeDelta is added to the anchored span: the margin case gives 1600 - 40
// = 1560 wide, and its centred pivot leaves 20 on either side. With the anchors together,
// sizeDelta is the size itself: the corner case puts its top-right pivot at (1590, 890), so the
// rect starts at (1490, 840). The left column keeps the same rect on both screens because both
// canvases are 900 high.
const LayoutCase LAYOUT_CASES[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {700, 400, 200, 100},
     {900, 400, 200, 100}},
    {"offset from centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {-50, 30},
     {200, 100},
     {650, 430, 200, 100},
     {850, 430, 200, 100}},
    {"stretched with a margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -40},
     {20, 20, 1560, 860},
     {20, 20, 1960, 860}},
    {"top-right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {100, 50},
     {1490, 840, 100, 50},
     {1890, 840, 100, 50}},
    {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1600, 80}, {0, 0, 2000, 80}},
    {"left column, pivot off centre",
     {0, 0.25f},
     {0, 0.75f},
     {0, 0.5f},
     {30, 0},
     {120, 0},
     {30, 225, 120, 450},
     {30, 225, 120, 450}},
};

class LayoutTest : public UiFixture, public ::testing::WithParamInterface<Vector2Int> {
protected:
    // The screen size has to reach the base constructor, which installs the engine and creates the
    // canvas before any test body runs.
    LayoutTest() : UiFixture(GetParam()) {}
};

// The tolerance absorbs float rounding; `what` tells a failing case apart from the others in the
// loop.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST_P(LayoutTest, AnchorsPlaceWidgetsOnTheWholeScreen) {
    // The scale is the smaller of the two ratios to the reference: 2400 / 1600 = 1.5 against 1080
    // / 900 = 1.2, so height decides and the canvas is 2400 / 1.2 = 2000 wide.
    const bool wide = GetParam().x == 2400;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), wide ? 1.2f : 1.0f);
    EXPECT_EQ(canvas->Size(), wide ? Vector2(2000, 900) : Vector2(1600, 900));
    for (const auto& c : LAYOUT_CASES) {
        auto& rt = Widget(c.name, nullptr, c.sizeDelta, c.anchoredPosition);
        // Anchors and pivot change after the widget exists, so GetRect must work from the current
        // fields.
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        ExpectRect(rt.GetRect(), wide ? c.on2400x1080 : c.on1600x900, c.name);
    }
}

TEST_P(LayoutTest, ChildrenFollowTheirParentsRectAndScale) {
    auto& parent = Widget("Popup", nullptr, {400, 200});
    // A plain object in between takes no part in layout.
    SceneObject& group = scene().CreateObject("Group", &parent.Owner());
    auto& corner = Widget("Corner", &group, {100, 50});
    // The popup spans y 350 to 550, so a top-left anchor and pivot put the 50-high corner at 550 -
    // 50 = 500.
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 1};
    auto& fill = Widget("Fill", &parent.Owner(), {0, 0});
    fill.Stretch();

    const float cx = canvas->Size().x / 2;
    ExpectRect(corner.GetRect(), {cx - 200, 500, 100, 50}, "corner at scale 1");
    ExpectRect(fill.GetRect(), parent.GetRect(), "stretched child");

    // Popping in: everything shrinks about the popup's pivot, the centre of the canvas.
    parent.Owner().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(parent.GetRect(), {cx - 100, 400, 200, 100}, "scaled popup");
    // The popup's top is now at 500 and the corner is 25 high, which gives y = 475. The scale has
    // to pass through the plain group to get here.
    ExpectRect(corner.GetRect(), {cx - 100, 475, 50, 25}, "corner of the scaled popup");
    ExpectRect(fill.GetRect(), parent.GetRect(), "stretched child of the scaled popup");

    // The child's own scale applies about its own pivot (its top-left corner).
    corner.Owner().SetLocalScale({2, 2, 1});
    // Scales multiply, 0.5 × 2 = 1, so the corner has its full size again, hanging from its fixed
    // top-left point at y = 500.
    ExpectRect(corner.GetRect(), {cx - 100, 450, 100, 50}, "corner scaled again");
}

TEST_P(LayoutTest, ScreenAndCanvasPointsConvertBothWays) {
    const Vector2 screenSize(GetParam());
    const Vector2 size = canvas->Size();
    // Screen y runs down, canvas y up.
    EXPECT_EQ(canvas->ScreenToCanvas({0, 0}), Vector2(0, size.y));
    EXPECT_EQ(canvas->ScreenToCanvas(screenSize), Vector2(size.x, 0));
    // A fractional point would show up rounding to whole pixels in either direction.
    const Vector2 p{123.5f, 456.25f};
    const Vector2 back = canvas->ScreenToCanvas(canvas->CanvasToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values(Vector2Int{1600, 900}, Vector2Int{2400, 1080}),
                         [](const auto& info) {
                             // Test names may not hold punctuation, hence "1600x900".
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

TEST(CanvasTest, TallScreensFitTheReferenceWidth) {
    // A portrait phone: its own narrower reference; the width limits the scale, and the canvas
    // grows tall. Without one, the landscape reference's width is fitted.
    Canvas canvas;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor({1080, 1920}), 1080.0f / 800.0f);
    EXPECT_NEAR(canvas.Size({1080, 1920}).x, 800.0f, 1e-3f);
    // The scale is 1080 / 800 = 1.35, so the canvas is about 1422 units high.
    EXPECT_NEAR(canvas.Size({1080, 1920}).y, 1920.0f * 800.0f / 1080.0f, 1e-2f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor({1920, 1080}), 1080.0f / 900.0f); // landscape: as it was

    // A zero portrait reference means there is none: the scale drops to 1080 / 1600 = 0.675 and
    // the height grows to about 2844.
    canvas.portraitResolution = {0, 0};
    EXPECT_FLOAT_EQ(canvas.ScaleFactor({1080, 1920}), 1080.0f / 1600.0f);
    EXPECT_NEAR(canvas.Size({1080, 1920}).y, 1920.0f * 1600.0f / 1080.0f, 1e-2f);
    EXPECT_NEAR(canvas.Size({1080, 1920}).x, 1600.0f, 1e-3f);
}

} // namespace
} // namespace uitest
