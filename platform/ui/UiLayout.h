#pragma once
// Shared by the widgets, the event system and the draw pass: where a UI object sits on its
// canvas, and a walk over every visible UI object in drawing order. Not for game code.
#include "platform/core/Rect.h"
#include "platform/ui/Canvas.h"

#include <functional>

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace platform::UiLayout {

// An axis-aligned map p -> p * scale + offset; composes the local scales of the chain.
struct Frame {
    Vector2 scale{1, 1};
    Vector2 offset{0, 0};
    Vector2 Apply(const Vector2& p) const { return p * scale + offset; }
    Rect Apply(const Rect& r) const;
    Frame Then(const Frame& inner) const; // this ∘ inner
};

struct Placement {
    Rect rect;      // the object's own rectangle, in its own (unscaled) coordinates
    Frame toCanvas; // from its own coordinates to canvas units
    const Canvas* canvas = nullptr;
    bool clipped = false;
    Rect clip;  // canvas units
    Rect safe;  // on the canvas root: the part of it in the screen's safe area
    Rect edges; // the whole canvas, in canvas units
    Rect CanvasRect() const { return toCanvas.Apply(rect); }
};

Rect Intersect(const Rect& a, const Rect& b);
bool Overlaps(const Rect& a, const Rect& b);

// The whole canvas: origin bottom-left, the canvas size.
Placement CanvasRoot(const Canvas& canvas, Vector2Int screen);
// A child's placement from its parent's (clip not included).
Placement Child(const Placement& parent, const SceneObject& child);
// Walks up to the nearest canvas (clip not included). Outside a canvas, the reference
// resolution of a default canvas stands in.
Placement Resolve(const SceneObject& object, Vector2Int screen);

// Canvases that draw, by sorting order, then hierarchy order.
std::vector<const Canvas*> DrawingCanvases(const Scene& scene);

// Every object active in hierarchy under each drawing canvas, parents before children,
// earlier siblings first, canvas by canvas; clip set inside scroll view viewports. Objects
// wholly outside their clip are still visited (callers decide). A nested canvas's subtree is
// left to that canvas.
using Visitor = std::function<void(const SceneObject&, const Placement&)>;
void Walk(const Scene& scene, Vector2Int screen, const Visitor& visit);

} // namespace platform::UiLayout
