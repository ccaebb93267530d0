#pragma once
// What changed between two frames, as a few rectangles of screen pixels. Drawing only those
// again, with everything that overlaps them, gives the picture a full redraw would, at the cost
// of what changed: a turning piece is one cell, the water run the pipes it is filling.
#include "platform/DrawList.h"

#include <array>
#include <functional>
#include <vector>

namespace platform::render {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    long Area() const { return Empty() ? 0 : static_cast<long>(w) * h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b);
PixelRect Union(const PixelRect& a, const PixelRect& b);
// The whole pixels a rectangle touches.
PixelRect Covering(const Rect& r);

// The rectangle's corners (top-left, top-right, bottom-right, bottom-left) turned by
// `degrees` counter-clockwise on screen about its pivot (a fraction of its size).
std::array<Vector2, 4> TurnedCorners(const Rect& r, float degrees, Vector2 pivot);

// Where a command draws, in pixels, turned and clipped as it is drawn. Text is measured by
// whoever renders it: `textBounds` answers for text commands.
using TextBounds = std::function<Rect(const TextCommand&)>;
PixelRect CommandBounds(const DrawCommand& command, const TextBounds& textBounds);

struct DirtyRegion {
    bool whole = false;           // draw everything (a new size or background, or most changed)
    std::vector<PixelRect> rects; // otherwise these, not overlapping; none when nothing changed
};

// Compares the frames command by command (when their counts differ, all between the common
// start and the common end count as changed). Rectangles that touch are merged, and more than
// `maxRects`, or more than `wholeShare` of the screen, means the whole screen.
DirtyRegion FindDirtyRegion(const DrawList& before, const DrawList& after,
                            const TextBounds& textBounds, std::size_t maxRects = 8,
                            float wholeShare = 0.6f);

} // namespace platform::render
