/*
 * Turns the object tree into rectangles on a canvas. CanvasRoot starts a Placement and Child
 * derives the next one down, keeping sizes unscaled and gathering the scales in toCanvas, so a
 * rectangle is in canvas units only after CanvasRect. Resolve climbs from one object to its canvas
 * and applies Child on the way back, while Walk applies it downwards through each drawing canvas
 * and adds the clip.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <unordered_set>

namespace platform::UiLayout {

Rect Frame::Apply(const Rect& r) const {
    const Vector2 a = Apply(Vector2{r.x, r.y});
    const Vector2 b = Apply(Vector2{r.x + r.width, r.y + r.height});
    // A negative scale mirrors; the rectangle stays well formed.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Frame Frame::Then(const Frame& inner) const {
    // With scale 2, offset 10 around scale 3, offset 5, the result is scale 6, offset 20: it takes
    // 1 to 26, as the two steps do.
    return {scale * inner.scale, scale * inner.offset + offset};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of 0, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

Placement CanvasRoot(const Canvas& canvas, Vector2Int screen) {
    Placement p;
    const Vector2 size = canvas.Size(screen);
    p.rect = {0, 0, size.x, size.y};
    p.safe = canvas.SafeRect(screen);
    p.edges = p.rect;
    p.canvas = &canvas;
    return p;
}

Placement Child(const Placement& parent, const SceneObject& child) {
    const auto* rt = child.GetComponent<RectTransform>();
    if (!rt)
        return parent;
    Placement p = parent;
    // A child of the canvas that keeps to the safe area anchors to that part of the canvas; a
    // backdrop inside it reaches the edges again.
    const auto* safe = child.GetComponent<SafeArea>();
    const Rect& pr = !safe                   ? parent.rect
                     : safe->toEdges         ? parent.edges
                     : parent.safe.width > 0 ? parent.safe
                                             : parent.rect;
    // Cleared so that a SafeArea deeper down falls back to its parent's rectangle; an object
    // without a RectTransform has already passed it on intact.
    p.safe = {}; // the canvas's alone
    const Vector2 lo{pr.x + rt->anchorMin.x * pr.width, pr.y + rt->anchorMin.y * pr.height};
    const Vector2 hi{pr.x + rt->anchorMax.x * pr.width, pr.y + rt->anchorMax.y * pr.height};
    // In a parent 800 wide, anchors 0 to 1 with sizeDelta -40 give 760; with equal anchors the
    // size is sizeDelta itself.
    const Vector2 size = hi - lo + rt->sizeDelta;
    // The pivot sits at the anchoredPosition away from the point of the anchor span that the
    // pivot marks, so a stretched element with no offset exactly fills its anchors.
    const Vector2 pivotAt = lo + (hi - lo) * rt->pivot + rt->anchoredPosition;
    p.rect = {pivotAt.x - rt->pivot.x * size.x, pivotAt.y - rt->pivot.y * size.y, size.x, size.y};
    const Vector3& s = child.LocalScale();
    const Vector2 scale{s.x, s.y};
    // This offset holds the pivot still: at 100 with scale 0.5 it is 50, so 100 stays 100 and 140
    // becomes 120.
    p.toCanvas = parent.toCanvas.Then(Frame{scale, pivotAt - pivotAt * scale});
    return p;
}

namespace {
Placement ResolveFrom(const SceneObject& object, Vector2Int screen) {
    // A canvas ends the climb even if its object has a RectTransform, which is then not read.
    if (const auto* canvas = object.GetComponent<Canvas>())
        return CanvasRoot(*canvas, screen);
    if (!object.Parent()) {
        return Child(CanvasRoot(Canvas::Fallback(), screen), object);
    }
    return Child(ResolveFrom(*object.Parent(), screen), object);
}
} // namespace

Placement Resolve(const SceneObject& object, Vector2Int screen) {
    return ResolveFrom(object, screen);
}

std::vector<const Canvas*> DrawingCanvases(const Scene& scene) {
    std::vector<const Canvas*> out;
    for (auto* c : scene.AllComponents()) {
        if (auto* canvas = dynamic_cast<const Canvas*>(c)) {
            if (canvas->IsActiveAndEnabled() && !canvas->Owner().DestroyPending())
                out.push_back(canvas);
        }
    }
    // Stable, so canvases with equal sortingOrder keep the scene's order.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

namespace {
struct Walker {
    const Visitor& visit;
    std::unordered_set<const SceneObject*> viewports;

    // The placement is a copy: a clip set here reaches this object's subtree but not its siblings.
    void Visit(const SceneObject& object, Placement placement) {
        if (const auto* scroll = object.GetComponent<ScrollView>()) {
            // Noted before the test below, so a scroll view that is its own viewport is clipped
            // too.
            if (auto* vp = scroll->Viewport())
                viewports.insert(&vp->Owner());
        }
        if (viewports.count(&object)) {
            const Rect own = placement.CanvasRect();
            placement.clip = placement.clipped ? Intersect(placement.clip, own) : own;
            placement.clipped = true;
        }
        visit(object, placement);
        for (const auto& child : object.Children()) {
            if (!child->ActiveSelf() || child->DestroyPending() || child->GetComponent<Canvas>())
                continue;
            Visit(*child, Child(placement, *child));
        }
    }
};
} // namespace

void Walk(const Scene& scene, Vector2Int screen, const Visitor& visit) {
    for (const Canvas* canvas : DrawingCanvases(scene)) {
        Walker walker{visit, {}};
        walker.Visit(canvas->Owner(), CanvasRoot(*canvas, screen));
    }
}

} // namespace platform::UiLayout
