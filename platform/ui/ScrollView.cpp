/*
 * Scrolls by measuring first and moving second: the offset between the tops of the content and the
 * viewport is read from their resolved rectangles, and the content's anchoredPosition is shifted
 * by the difference to the wanted offset. Drags, wheel steps and glide frames all go through
 * DragBy, which ends in SetVerticalNormalizedPosition. The only scrolling state kept here is the
 * glide speed and the dragging flag; LateUpdate uses up the speed once no drag is on.
 */
#include "platform/ui/ScrollView.h"
#include "platform/core/Engine.h"
#include "platform/core/Rect.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Below this glide speed (canvas units per second) the content stops.
constexpr float MIN_GLIDE_SPEED = 1.0f;

Vector2Int ScreenOf(const RectTransform& rt) {
    static const Canvas fallback;
    const Canvas* canvas = rt.GetCanvas();
    return (canvas ? canvas : &fallback)->CurrentScreen();
}

// How far the content's top has moved above the viewport's top, in canvas units.
float Offset(const RectTransform& content, const RectTransform& viewport) {
    const Vector2Int screen = ScreenOf(content);
    const Rect c = content.GetRect(screen);
    const Rect v = viewport.GetRect(screen);
    return (c.y + c.height) - (v.y + v.height);
}
} // namespace

RectTransform* ScrollView::Viewport() const {
    if (auto* vp = viewport.Get())
        return vp;
    return GetComponent<RectTransform>();
}

float ScrollView::ScrollRange() const {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v)
        return 0;
    const Vector2Int screen = ScreenOf(*c);
    return std::max(0.0f, c->GetRect(screen).height - v->GetRect(screen).height);
}

float ScrollView::VerticalNormalizedPosition() const {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    const float range = ScrollRange();
    if (!c || !v || range <= 0)
        return 1;
    return std::clamp(1 - Offset(*c, *v) / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    m_velocity = 0;
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v)
        return;
    const float target = (1 - std::clamp(position, 0.0f, 1.0f)) * ScrollRange();
    // With content 500 high and a viewport of 300 the range is 200. Position 0.25 wants offset
    // 150; from offset 50 the move is 100, and under a parent scale of 0.5 anchoredPosition.y
    // grows by 200.
    const float move = target - Offset(*c, *v);
    // anchoredPosition lives in the content parent's coordinates, which its ancestors may scale.
    const float scale = c->Owner().Parent()
                            ? UiLayout::Resolve(*c->Owner().Parent(), ScreenOf(*c)).toCanvas.scale.y
                            : 1.0f;
    // At scale 0 no shift would show on the canvas, and the division would have no finite result.
    if (scale != 0)
        c->anchoredPosition.y += move / scale;
}

void ScrollView::DragBy(float canvasDy) {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    const float range = ScrollRange();
    if (!c || !v || range <= 0)
        return;
    const float offset = std::clamp(Offset(*c, *v) + canvasDy, 0.0f, range);
    // SetVerticalNormalizedPosition clears the speed, so it is put back afterwards; otherwise a
    // glide would end after its first frame.
    const float velocity = m_velocity;
    SetVerticalNormalizedPosition(1 - offset / range);
    m_velocity = velocity;
}

void ScrollView::Wheel(float notches) {
    m_velocity = 0;
    // Positive notches go towards the top, which lowers the offset, hence the minus sign.
    DragBy(-notches * wheelStep);
}

void ScrollView::LateUpdate() {
    if (m_dragging || m_velocity == 0)
        return;
    const float dt = GetEngine().GetTime().UnscaledDeltaTime();
    if (dt <= 0)
        return;
    const float before = VerticalNormalizedPosition();
    DragBy(m_velocity * dt);
    const float after = VerticalNormalizedPosition();
    // Raising the damping to dt makes the slowdown independent of frame rate: two half-second
    // frames leave the same fraction as one full second.
    m_velocity *= std::pow(std::clamp(inertiaDamping, 0.0f, 1.0f), dt);
    // Hitting an end, or slowing to a crawl, ends the glide.
    const bool stuck = before == after;
    if (stuck || std::abs(m_velocity) < MIN_GLIDE_SPEED)
        m_velocity = 0;
}

void ScrollView::OnDisable() {
    m_velocity = 0;
    m_dragging = false;
}

} // namespace platform
