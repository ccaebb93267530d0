/*
 * Compares two frames' draw lists and returns the pixel rectangles to redraw, or asks for the
 * whole screen. FindDirtyRegion gathers the bounds of the commands that differ, cut to the screen,
 * merges those that touch, and gives up on rectangles when too many or too much area remains. An
 * empty rectangle stands for nothing throughout, and the helpers keep it from growing into
 * something.
 */
#include "platform/render/DirtyRegion.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace platform::render {
namespace {

// Linear filtering and anti-aliased edges reach a pixel past a picture's rectangle.
constexpr int MARGIN = 1;

PixelRect Around(const std::vector<Vector2>& points) {
    // A mesh without vertices draws nothing, and front() needs at least one point.
    if (points.empty())
        return {};
    Vector2 lo = points.front(), hi = lo;
    for (const Vector2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Covering({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

PixelRect Widened(const PixelRect& r, int by) {
    // Widening an empty rectangle by 1 would turn it into a 2 by 2 patch.
    return r.Empty() ? r : PixelRect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// Merges touching rectangles until none touch, so no pixel is drawn twice.
void MergeTouching(std::vector<PixelRect>& rects) {
    // The search restarts after each merge, because the grown rectangle may now touch one already
    // passed. Every merge removes a rectangle, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        // Widening one of the pair by a pixel makes shared edges count as touching. {0, 0, 10, 10}
        // and {10, 0, 5, 5} do not intersect, but the first widened to {-1, -1, 12, 12} overlaps
        // the second by one column, and they become {0, 0, 15, 10}.
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (!Intersect(Widened(rects[i], 1), rects[j]).Empty()) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
}

} // namespace

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // The far edges are exclusive, so rectangles that only share an edge have an empty
    // intersection.
    return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    // Without these checks an empty rectangle would stretch the result to its own corner, usually
    // the origin.
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Covering(const Rect& r) {
    // Rounds outward so that partly covered pixels count. The far edge is rounded rather than the
    // width: x 2.7 with width 4.4 ends at 7.1, giving x 2 and w 6, where rounding the width alone
    // would give 5 and miss a column.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

std::array<Vector2, 4> TurnedCorners(const Rect& r, float degrees, Vector2 pivot) {
    // The pivot is a fraction of the rectangle, so {0.5, 0.5} turns it about its centre.
    const float cx = r.x + pivot.x * r.width, cy = r.y + pivot.y * r.height;
    const float a = glm::radians(degrees);
    const float cs = std::cos(a), sn = std::sin(a);
    const std::array<Vector2, 4> local{Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y},
                                       Vector2{r.x + r.width, r.y + r.height},
                                       Vector2{r.x, r.y + r.height}};
    std::array<Vector2, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) {
        // At 90 degrees a corner 10 to the right of the pivot (dx 10, dy 0) lands 10 above it, at
        // cy - 10.
        const float dx = local[i].x - cx, dy = local[i].y - cy;
        // y points down on screen, so counter-clockwise is a negative turn in these axes.
        out[i] = {cx + dx * cs + dy * sn, cy - dx * sn + dy * cs};
    }
    return out;
}

PixelRect CommandBounds(const DrawCommand& c, const TextBounds& textBounds) {
    // The margin goes on before the clip is applied, so the extra pixel never reaches past the
    // clip rectangle.
    const PixelRect drawn =
        Widened(std::visit(
                    [&](const auto& shape) {
                        using Shape = std::decay_t<decltype(shape)>;
                        if constexpr (std::is_same_v<Shape, MeshCommand>) {
                            return Around(shape.positions);
                        } else if constexpr (std::is_same_v<Shape, TextCommand>) {
                            return Covering(textBounds(shape));
                        } else {
                            const auto corners =
                                TurnedCorners(shape.dest, shape.rotation, shape.pivot);
                            return Around({corners.begin(), corners.end()});
                        }
                    },
                    c.shape),
                MARGIN);
    return c.clipped ? Intersect(drawn, Covering(c.clip)) : drawn;
}

DirtyRegion FindDirtyRegion(const DrawList& before, const DrawList& after,
                            const TextBounds& textBounds, std::size_t maxRects, float wholeShare) {
    DirtyRegion region;
    // Either change can alter pixels that no command covers, so comparing commands would not find
    // them.
    if (before.screen != after.screen || before.clearColor != after.clearColor) {
        region.whole = true;
        return region;
    }
    const PixelRect screen{0, 0, after.screen.x, after.screen.y};
    std::vector<PixelRect> changed;
    const auto add = [&](const DrawCommand& c) {
        // Parts off the screen are dropped here, so they count neither as rectangles nor towards
        // the area.
        if (const PixelRect r = Intersect(CommandBounds(c, textBounds), screen); !r.Empty())
            changed.push_back(r);
    };
    const auto& a = before.commands;
    const auto& b = after.commands;
    if (a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                // Both bounds are needed: the old place has to be repainted and the new one drawn.
                add(a[i]);
                add(b[i]);
            }
    } else {
        // With different counts, the common head and tail are skipped, so one insertion does not
        // mark everything after it. For A B C against A X B C, start is 1 and end is 2, which
        // leaves only X.
        std::size_t start = 0, end = 0;
        while (start < a.size() && start < b.size() && a[start] == b[start])
            ++start;
        // Stopping short of the head keeps a command from being matched twice: for A A against A,
        // start is 1 and end stays 0, so the second A is reported.
        while (end < a.size() - start && end < b.size() - start &&
               a[a.size() - 1 - end] == b[b.size() - 1 - end])
            ++end;
        for (std::size_t i = start; i < a.size() - end; ++i)
            add(a[i]);
        for (std::size_t i = start; i < b.size() - end; ++i)
            add(b[i]);
    }
    // Many small changes (a spray of drops) are cheaper to cover at once than to merge.
    if (changed.size() > 4 * maxRects) {
        // With maxRects at 8, the 33rd change is the one that leads here.
        PixelRect all;
        for (const PixelRect& r : changed)
            all = Union(all, r);
        changed = {all};
    }
    MergeTouching(changed);
    // The merged rectangles do not overlap, so this sum counts no pixel twice. With wholeShare at
    // 0.5 on a 1600 by 900 screen, more than 720000 changed pixels redraw the whole.
    long area = 0;
    for (const PixelRect& r : changed)
        area += r.Area();
    if (changed.size() > maxRects || area > wholeShare * static_cast<float>(screen.Area())) {
        region.whole = true;
        return region;
    }
    region.rects = std::move(changed);
    return region;
}

} // namespace platform::render
