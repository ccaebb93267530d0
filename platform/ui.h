#pragma once
// Interface widgets. A Canvas on a root object scales the reference resolution (1600 × 900)
// to the screen; every UI object below it has a RectTransform laid out against its parent's
// rectangle with anchors. Canvas units: origin bottom-left, y up. Later children draw on top.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/sprite.h"

#include <string>
#include <vector>

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Font {
    std::string family = "DejaVu Sans"; // a fontconfig family name
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

class Canvas : public Component {
public:
    Vector2 referenceResolution{1600, 900};
    int sortingOrder = 0; // canvases draw in this order, above the world

    // Screen pixels per canvas unit: the reference fits inside the screen.
    float ScaleFactor() const;
    Vector2 Size() const; // in canvas units; covers the whole screen
    Vector2 ScreenToCanvas(const Vector2& screen) const;
    Vector2 CanvasToScreen(const Vector2& canvas) const;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // Fills the parent: anchors (0,0)-(1,1), no size delta.
    void Stretch();
    // Rectangle in canvas units (the object's local scale applied about the pivot).
    Rect GetRect() const;
    Canvas* GetCanvas() const;
};

class Image : public Component {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    bool preserveAspect = false;
};

class Text : public Component {
public:
    enum class Align { Start, Center, End };
    std::string text;
    Font font;
    float fontSize = 40; // canvas units
    Color color{1, 1, 1, 1};
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    bool raycastTarget = false;
};

class Button : public Component {
public:
    using ButtonClickedEvent = Event<>;
    ButtonClickedEvent onClick;
    bool interactable = true;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};

    bool Pressed() const { return m_pressed; }
    // What a completed press and release inside the button does; scripted runs use it too.
    void Click();

private:
    friend class EventSystem;
    bool m_pressed = false;
};

class ScrollView : public Component {
public:
    Ref<RectTransform> viewport; // clips the content
    Ref<RectTransform> content;  // anchored at the top of the viewport
    float inertiaDamping = 0.135f;

    // 1 = top, 0 = bottom.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    void DragBy(float canvasDy);

protected:
    void LateUpdate() override;

private:
    friend class EventSystem;
    float m_velocity = 0;
    bool m_dragging = false;
};

// Routes the primary pointer to buttons and scroll views and answers hit tests.
class EventSystem : public Component {
public:
    static constexpr float DRAG_THRESHOLD = 12; // canvas units before a press becomes a drag

    static EventSystem* Current();
    // Every raycast target (Image, or Text with raycastTarget) under a screen point, active
    // in hierarchy and inside any clipping scroll view, topmost first.
    std::vector<SceneObject*> RaycastAll(const Vector2& screenPoint) const;

protected:
    void Update() override;

private:
    Ref<Button> m_pressed;
    Ref<ScrollView> m_dragged;
    Vector2 m_pressPoint{0, 0};
    Vector2 m_lastPoint{0, 0};
    bool m_dragging = false;
};

} // namespace platform
