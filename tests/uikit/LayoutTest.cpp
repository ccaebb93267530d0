/*
 * Checks the UiKit helpers that describe a widget's placement in one value and draw an outline
 * from bars. The fixture makes a 1600 × 900 canvas, where one unit is one pixel, and the tests
 * read back the rectangles of what the helpers create on it.
 */
#include "uikit/Layout.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

class UiKitLayoutTest : public ::testing::Test {
protected:
    UiKitLayoutTest() {
        headless::Options options;
        options.screen = {1600, 900};
        headless::Install(engine, options);
        canvas = &UiKit::MakeCanvas(engine.GetScene(), "Canvas", 0);
    }
    Engine engine;
    SceneObject* canvas = nullptr;
};

// On a 1600 × 900 canvas; the last two are the popups' button and title.
TEST_F(UiKitLayoutTest, APlaceLaysTheWidgetOutAgainstItsParent) {
    // Without anchorMax the widget hangs on a single point and size is its real size. With it,
    // size is added to the span: the top strip is 1600 - 240 = 1360 wide, and its top edge sits at
    // 900 - 72 = 828, so y = 828 - 76 = 752.
    const struct {
        const char* name;
        UiKit::Place place;
        Rect rect;
    } cases[] = {
        {"centred", {.size = {200, 100}}, {700, 400, 200, 100}},
        {"whole parent", UiKit::FILL, {0, 0, 1600, 900}},
        {"off a corner", {{1, 1}, {-56, -56}, {96, 96}}, {1496, 796, 96, 96}},
        {"standing on a point of the bottom edge",
         {.anchor = {0.5f, 0}, .position = {0, 40}, .size = {320, 96}, .pivot = {0.5f, 0}},
         {640, 40, 320, 96}},
        {"spanning the top, inset and hung from its top",
         {.anchor = {0, 1},
          .position = {0, -72},
          .size = {-240, 76},
          .pivot = {0.5f, 1},
          .anchorMax = Vector2{1, 1}},
         {120, 752, 1360, 76}},
    };
    // Widgets pile up on one canvas, but each is laid out against the canvas alone, so earlier
    // cases do not disturb later ones.
    for (const auto& c : cases)
        EXPECT_EQ(UiKit::Widget(*canvas, c.name, c.place).GetRect(), c.rect) << c.name;
}

TEST_F(UiKitLayoutTest, AFrameIsFourBarsJustInsideItsParentThatLeaveTheTaps) {
    SceneObject& box = UiKit::Widget(*canvas, "Box", {.size = {200, 100}}).Owner();
    UiKit::Frame(box, "Outline", 4, {1, 0, 0, 1});
    std::vector<Rect> bars;
    for (const auto& bar : box.FindDescendant("Outline")->Children()) {
        const Image* image = bar->GetComponent<Image>();
        // Stops the test here, as the next line dereferences the image.
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->raycastTarget);
        bars.push_back(bar->GetComponent<RectTransform>()->GetRect());
    }
    // Order matters: top, bottom, left, right. The box covers (700, 400) to (900, 500), so the top
    // bar starts at 500 - 4 = 496 and the right one at 900 - 4 = 896. The side bars run the full
    // height and overlap the others at the corners.
    const std::vector<Rect> expected{
        {700, 496, 200, 4}, {700, 400, 200, 4}, {700, 400, 4, 100}, {896, 400, 4, 100}};
    EXPECT_EQ(bars, expected);
}

} // namespace
