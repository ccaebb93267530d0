/*
 * Compares pairs of hand-built draw lists and checks which pixel rectangles count as changed, or
 * whether the screen is to be drawn whole. Commands made by Fill go through Frame into a 1280 by
 * 720 list, and Between hands the older and the newer list to FindDirtyRegion with a fixed rule
 * for measuring text, so no font or renderer takes part. Rectangles are compared as vectors, so
 * their order counts as well as their numbers.
 */
#include "platform/render/DirtyRegion.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform::render {
// GoogleTest finds this by the argument's namespace, so it has to stay beside PixelRect; a failed
// comparison then prints the four numbers.
void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
} // namespace platform::render

namespace rendertest {
namespace {

using namespace platform;
using render::PixelRect;

DrawCommand Fill(Rect dest, float rotation = 0) {
    FillCommand c;
    c.dest = dest;
    c.rotation = rotation;
    return {c, false, {}, {}};
}

DrawList Frame(std::vector<DrawCommand> commands) {
    DrawList list;
    list.screen = {1280, 720};
    list.commands = std::move(commands);
    return list;
}

// Text is measured by its renderer; here a label fills its rectangle's left half.
Rect HalfWidth(const TextCommand& c) {
    return {c.dest.x, c.dest.y, c.dest.width / 2, c.dest.height};
}

render::DirtyRegion Between(const DrawList& a, const DrawList& b) {
    return render::FindDirtyRegion(a, b, HalfWidth);
}

TEST(DirtyRegion, CoversWhatChangedWithAPixelToSpare) {
    const DrawCommand board = Fill({100, 100, 800, 500});
    const DrawCommand cell = Fill({200, 200, 100, 100});
    const DrawList before = Frame({board, cell});

    EXPECT_TRUE(Between(before, before).rects.empty());
    EXPECT_FALSE(Between(before, before).whole);

    // A quarter of a turn about its middle stays inside the cell; 45 degrees reaches past it.
    EXPECT_EQ(Between(before, Frame({board, Fill({200, 200, 100, 100}, 90)})).rects,
              (std::vector<PixelRect>{{199, 199, 102, 102}}));
    // The square's half diagonal is 70.7, so about its middle at 250 it spans 179.3 to 320.7;
    // rounded outwards and given a pixel each side, that is 178 to 322, or 144 wide.
    const auto halfway = Between(before, Frame({board, Fill({200, 200, 100, 100}, 45)}));
    ASSERT_EQ(halfway.rects.size(), 1u);
    EXPECT_EQ(halfway.rects[0], (PixelRect{178, 178, 144, 144}));

    // Two far apart stay two; a label counts where its renderer puts it.
    TextCommand moves;
    moves.dest = {1000, 20, 200, 40};
    moves.text = "Moves: 8";
    const DrawCommand label{moves, false, {}, {}};
    moves.text = "Moves: 7";
    const DrawCommand fewer{moves, false, {}, {}};
    const auto two =
        Between(Frame({board, cell, label}), Frame({board, Fill({200, 200, 100, 100}, 90), fewer}));
    EXPECT_EQ(two.rects, (std::vector<PixelRect>{{199, 199, 102, 102}, {999, 19, 102, 42}}));

    // A clipped command changes only inside its clip.
    DrawCommand clipped = Fill({0, 0, 400, 400});
    clipped.clipped = true;
    // The spare pixel is cut off at the clip too, so the result is the clip itself and not 49 to
    // 61.
    clipped.clip = {50, 60, 10, 10};
    DrawCommand clippedMoved = clipped;
    std::get<FillCommand>(clippedMoved.shape).dest.x = 5;
    EXPECT_EQ(Between(Frame({clipped}), Frame({clippedMoved})).rects,
              (std::vector<PixelRect>{{50, 60, 10, 10}}));
}

TEST(DirtyRegion, ANewSizeABackgroundOrMostOfTheScreenIsDrawnWhole) {
    const DrawList before = Frame({Fill({10, 10, 10, 10})});
    DrawList resized = before;
    resized.screen = {720, 1280};
    DrawList recoloured = before;
    recoloured.clearColor = {1, 0, 0, 1};
    EXPECT_TRUE(Between(before, resized).whole);
    EXPECT_TRUE(Between(before, recoloured).whole);
    EXPECT_TRUE(Between(before, Frame({Fill({0, 0, 1280, 700})})).whole);
    // Nine small squares with wide gaps cover under one percent of the screen, so their number
    // decides here and not their area.
    std::vector<DrawCommand> scattered;
    for (int i = 0; i < 9; ++i)
        scattered.push_back(Fill({i * 140.0f, 300, 20, 20}));
    EXPECT_TRUE(Between(Frame({}), Frame(scattered)).whole) << "more rectangles than allowed";
}

TEST(DirtyRegion, DropsAddedOrGoneBetweenUnchangedNeighboursCountAlone) {
    const DrawCommand under = Fill({0, 0, 100, 100}), over = Fill({1000, 600, 100, 100});
    const DrawList before = Frame({under, Fill({500, 300, 10, 10}), over});
    // The new list is one command longer, so pairing by position would set the last drop against
    // the unchanged square at 1000 and report that as well.
    const DrawList after = Frame({under, Fill({520, 300, 10, 10}), Fill({540, 300, 10, 10}), over});
    EXPECT_EQ(Between(before, after).rects,
              (std::vector<PixelRect>{{499, 299, 12, 12}, {519, 299, 12, 12}, {539, 299, 12, 12}}));
}

} // namespace
} // namespace rendertest
