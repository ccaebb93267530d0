/*
 * Converts between screen pixels, y down, and canvas units, y up. The screen size picks a
 * reference resolution, from which both the scale and the canvas size follow; points and
 * rectangles are then mapped through these. Nothing is cached: results are worked out from the
 * public resolution fields on each call, so a changed field or screen size takes effect at once.
 * The overloads without a screen argument ask CurrentScreen and pass the answer on.
 */
#include "platform/ui/Canvas.h"
#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/Rect.h"

#include <algorithm>

namespace platform {

// Built on the first call and shared by every caller, hence const; it keeps the default
// resolutions.
const Canvas& Canvas::Fallback() {
    static const Canvas fallback;
    return fallback;
}

Vector2Int Canvas::CurrentScreen() const {
    if (Engine::HasCurrent() && Engine::Current().GetFacilities().HasVideo())
        return Engine::Current().GetFacilities().GetVideo().ScreenSize();
    return {static_cast<int>(referenceResolution.x), static_cast<int>(referenceResolution.y)};
}

Vector2 Canvas::Reference(Vector2Int screen) const {
    // A square screen counts as landscape, and a zero or negative side in portraitResolution turns
    // the portrait layout off.
    const bool portrait =
        screen.y > screen.x && portraitResolution.x > 0 && portraitResolution.y > 0;
    return portrait ? portraitResolution : referenceResolution;
}

float Canvas::ScaleFactor(Vector2Int screen) const {
    const Vector2 reference = Reference(screen);
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // The smaller ratio wins, so the whole reference stays visible: 1600 × 900 on 1920 × 1200
    // gives min(1.2, 1.33) = 1.2.
    return std::min(static_cast<float>(screen.x) / reference.x,
                    static_cast<float>(screen.y) / reference.y);
}

Vector2 Canvas::Size(Vector2Int screen) const {
    const Vector2 reference = Reference(screen);
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return Vector2(screen);
    // The fitting side keeps its reference length exactly; dividing by a rounded scale would not.
    const Vector2 s(screen);
    // The other side grows to cover the screen: 1600 × 900 on 1920 × 1200 gives 1600 × 1000.
    if (s.x / reference.x <= s.y / reference.y)
        return {reference.x, s.y * reference.x / s.x};
    return {s.x * reference.y / s.y, reference.y};
}

// Through the size ratio rather than the scale, so the screen's edges land on the canvas's.
Vector2 Canvas::ScreenToCanvas(const Vector2& point, Vector2Int screen) const {
    if (screen.x <= 0 || screen.y <= 0)
        return point;
    const Vector2 size = Size(screen);
    const Vector2 s(screen);
    return {point.x * size.x / s.x, (s.y - point.y) * size.y / s.y};
}

Vector2 Canvas::CanvasToScreen(const Vector2& point, Vector2Int screen) const {
    if (screen.x <= 0 || screen.y <= 0)
        return point;
    const Vector2 size = Size(screen);
    const Vector2 s(screen);
    return {point.x * s.x / size.x, s.y - point.y * s.y / size.y};
}

Rect Canvas::CanvasToScreen(const Rect& rect, Vector2Int screen) const {
    const float k = ScaleFactor(screen);
    // The top edge in canvas units is y plus height, which the flip turns into the smallest screen
    // y.
    const Vector2 topLeft = CanvasToScreen(Vector2{rect.x, rect.y + rect.height}, screen);
    return {topLeft.x, topLeft.y, rect.width * k, rect.height * k};
}

Rect Canvas::SafeRect(Vector2Int screen) const {
    const Vector2 size = Size(screen);
    if (!Engine::HasCurrent() || !Engine::Current().GetFacilities().HasVideo())
        return {0, 0, size.x, size.y};
    const EdgeInsets pixels = Engine::Current().GetFacilities().GetVideo().SafeArea();
    const float k = ScaleFactor(screen);
    if (k <= 0)
        return {0, 0, size.x, size.y};
    // Canvas units run up from the bottom edge.
    return {pixels.left / k, pixels.bottom / k,
            std::max(0.0f, size.x - (pixels.left + pixels.right) / k),
            std::max(0.0f, size.y - (pixels.top + pixels.bottom) / k)};
}

float Canvas::ScaleFactor() const {
    return ScaleFactor(CurrentScreen());
}
Vector2 Canvas::Size() const {
    return Size(CurrentScreen());
}
Vector2 Canvas::ScreenToCanvas(const Vector2& screen) const {
    return ScreenToCanvas(screen, CurrentScreen());
}
Vector2 Canvas::CanvasToScreen(const Vector2& canvas) const {
    return CanvasToScreen(canvas, CurrentScreen());
}

} // namespace platform
