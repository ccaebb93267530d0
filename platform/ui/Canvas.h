#pragma once
// Interface widgets. A Canvas on a root object scales the reference resolution (1600 × 900)
// to the screen; every UI object below it has a RectTransform laid out against its parent's
// rectangle with anchors. Canvas units: origin bottom-left, y up. Later children draw on top.
//
// Objects without a RectTransform are see-through for layout: their children lay out against
// the nearest ancestor that has one (or the canvas), and a widget on such an object fills that
// rectangle. The screen size comes from the engine's video facility; every query that depends
// on it also has an overload taking the screen explicitly (the draw pass uses those).
#include "platform/core/Component.h"
#include "platform/core/Rect.h"

namespace platform {

class Canvas : public Component {
public:
    Vector2 referenceResolution{1600, 900};
    // On a screen taller than wide (a phone held upright): a narrower reference, so that text
    // keeps a readable size there; 0 × 0 keeps the landscape one. Each menu rearranges itself
    // for it (presentation/OrientationLayout.h).
    Vector2 portraitResolution{800, 1422};
    int sortingOrder = 0; // canvases draw in this order, above the world

    // The reference in force on this screen.
    Vector2 Reference(Vector2Int screen) const;
    // Screen pixels per canvas unit: the reference fits inside the screen.
    float ScaleFactor() const;
    Vector2 Size() const; // in canvas units; covers the whole screen
    // Screen points are pixels with y down; canvas points are units with y up.
    Vector2 ScreenToCanvas(const Vector2& screen) const;
    Vector2 CanvasToScreen(const Vector2& canvas) const;

    float ScaleFactor(Vector2Int screen) const;
    Vector2 Size(Vector2Int screen) const;
    Vector2 ScreenToCanvas(const Vector2& point, Vector2Int screen) const;
    Vector2 CanvasToScreen(const Vector2& point, Vector2Int screen) const;
    // A canvas rectangle as screen pixels (x, y = top-left).
    Rect CanvasToScreen(const Rect& rect, Vector2Int screen) const;
    // The canvas without what the screen's safe area leaves out (the engine's video says;
    // all of it without one), in canvas units.
    Rect SafeRect(Vector2Int screen) const;

    // The engine's screen size, or the reference resolution when no video facility is set.
    Vector2Int CurrentScreen() const;

    // The one canvas that stands in where there is none (an object outside every canvas, no
    // screen yet): the default reference resolution.
    static const Canvas& Fallback();
};

} // namespace platform
