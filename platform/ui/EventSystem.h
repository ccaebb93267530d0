#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

#include <vector>

namespace platform {

class Scene;

// Routes the primary pointer to buttons and scroll views, the mouse wheel to the scroll view
// under the pointer, and answers hit tests.
class EventSystem : public Component {
public:
    static constexpr float DRAG_THRESHOLD = 12; // canvas units before a press becomes a drag

    static EventSystem* Current();
    // Every raycast target (Image, or Text with raycastTarget) under a screen point, active
    // in hierarchy and inside any clipping scroll view, topmost first. Each object once.
    std::vector<SceneObject*> RaycastAll(const Vector2& screenPoint) const;
    std::vector<SceneObject*> RaycastAll(const Vector2& screenPoint, Vector2Int screen) const;
    static std::vector<SceneObject*> RaycastAll(const Scene& scene, const Vector2& screenPoint,
                                                Vector2Int screen);

    Button* PressedButton() const { return m_pressed.Get(); }
    // The button under a resting mouse, if it can be pressed.
    Button* HoveredButton() const { return m_hovered.Get(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    Ref<Button> m_pressed;
    Ref<Button> m_hovered;
    Ref<ScrollView> m_dragged;
    Vector2 m_pressPoint{0, 0}; // canvas units
    Vector2 m_lastPoint{0, 0};  // canvas units
    float m_canvasScale = 1;    // screen pixels per canvas unit of the pressed canvas
    bool m_dragging = false;
    bool m_down = false;

    void Release();
    void Hover(Button* button);
};

} // namespace platform
