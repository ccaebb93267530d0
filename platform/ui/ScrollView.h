#pragma once
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Vertical scrolling of `content` inside `viewport` (its own RectTransform when unset). The
// content moves through its anchoredPosition.y; scrolling stops hard at both ends. After a drag
// the content glides on, slowing by inertiaDamping per second of real time, so the menus
// scroll while the game is paused.
class ScrollView : public Component {
public:
    Ref<RectTransform> viewport;   // clips the content
    Ref<RectTransform> content;    // anchored at the top of the viewport
    float inertiaDamping = 0.135f; // fraction of the glide speed left after one second
    float wheelStep = 100;         // canvas units per notch of the mouse wheel

    // 1 = top, 0 = bottom; 1 when the content fits inside the viewport.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position); // clamped to [0, 1]; stops any glide
    // Moves the content up by canvasDy (a pointer moving up drags it up), clamped at the ends.
    void DragBy(float canvasDy);
    // Scrolls by wheel notches, positive towards the top; stops any glide.
    void Wheel(float notches);
    float Velocity() const { return m_velocity; } // canvas units per second, while gliding
    bool Dragging() const { return m_dragging; }
    // How far the content can move: content height minus viewport height, at least 0.
    float ScrollRange() const;
    RectTransform* Viewport() const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    float m_velocity = 0;
    bool m_dragging = false;
};

} // namespace platform
