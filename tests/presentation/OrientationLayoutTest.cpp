// The screen's shape that menus arrange themselves for: portrait or landscape, and whether the
// screen is a phone's (its short side under 500 points), where pressables take a finger's size
// held either way while a desktop window keeps the mouse-sized layout.
#include "presentation/OrientationLayout.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using Shape = OrientationLayout::Shape;

namespace {

TEST(OrientationLayout, APhoneIsUnder500PointsOnItsShortSide) {
    const struct {
        Vector2Int screen;
        float pixelRatio;
        Shape shape;
    } CASES[] = {
        {{1600, 900}, 1, {false, false}},   // a desktop window
        {{1024, 600}, 1, {false, false}},   // a small laptop
        {{2560, 1440}, 2, {false, false}},  // a high-density desktop
        {{1080, 1920}, 3, {true, true}},    // a phone held upright
        {{2532, 1170}, 3, {false, true}},   // held sideways
        {{405, 720}, 1.125f, {true, true}}, // the documentation's small phone
        {{900, 1600}, 1, {true, false}},    // a tall desktop window
        {{1499, 1499}, 3, {false, true}},   // square, just under
        {{1500, 1500}, 3, {false, false}},  // square, at the line
    };
    for (const auto& c : CASES) {
        const Shape shape = OrientationLayout::ShapeOf(c.screen, c.pixelRatio);
        EXPECT_EQ(shape.portrait, c.shape.portrait) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(shape.phone, c.shape.phone) << c.screen.x << "x" << c.screen.y;
    }
}

// Arrangements run again when the window shrinks to a phone's size, not only when it turns; a
// screen that keeps its shape leaves them alone.
TEST(OrientationLayout, ArrangesAgainWhenTheShapeChanges) {
    Engine engine;
    headless::Options options;
    options.screen = {1600, 900};
    headless::Install(engine, options);
    std::vector<Shape> seen;
    std::vector<bool> portraits;
    auto& layout = engine.GetScene().CreateObject("Menu").AddComponent<OrientationLayout>();
    layout.AddShaped([&seen](const Shape& shape) { seen.push_back(shape); });
    layout.Add([&portraits](bool portrait) { portraits.push_back(portrait); });
    headless::StepFrames(engine, 2);
    headless::Video(engine).SetScreenSize({1200, 675}); // the same shape, larger or smaller
    headless::StepFrames(engine, 2);
    headless::Video(engine).SetScreenSize({800, 450}); // under 500 points tall
    headless::StepFrames(engine, 2);
    headless::Video(engine).SetScreenSize({450, 800}); // turned
    headless::StepFrames(engine, 2);
    const std::vector<Shape> expected{{false, false}, {false, false}, {false, true}, {true, true}};
    EXPECT_EQ(seen, expected) << "at once, at the first frame, then at each change";
    EXPECT_EQ(portraits, (std::vector<bool>{false, false, false, true}));
}

} // namespace
