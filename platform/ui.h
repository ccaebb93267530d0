#pragma once
// Interface widgets. A Canvas on a root object scales the reference resolution (1600 × 900)
// to the screen; every UI object below it has a RectTransform laid out against its parent's
// rectangle with anchors. Canvas units: origin bottom-left, y up. Later children draw on top.
//
// Objects without a RectTransform are see-through for layout: their children lay out against
// the nearest ancestor that has one (or the canvas), and a widget on such an object fills that
// rectangle. The screen size comes from the engine's video facility; every query that depends
// on it also has an overload taking the screen explicitly (the draw pass uses those).
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>
#include <vector>

namespace platform {

class Scene;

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
    // Screen points are pixels with y down; canvas points are units with y up.
    Vector2 ScreenToCanvas(const Vector2& screen) const;
    Vector2 CanvasToScreen(const Vector2& canvas) const;

    float ScaleFactor(Vector2Int screen) const;
    Vector2 Size(Vector2Int screen) const;
    Vector2 ScreenToCanvas(const Vector2& point, Vector2Int screen) const;
    Vector2 CanvasToScreen(const Vector2& point, Vector2Int screen) const;
    // A canvas rectangle as screen pixels (x, y = top-left).
    Rect CanvasToScreen(const Rect& rect, Vector2Int screen) const;

    // The engine's screen size, or the reference resolution when no video facility is set.
    Vector2Int CurrentScreen() const;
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
    // Rectangle in canvas units: the object's local scale applies about its pivot, and the
    // scales of its ancestors apply too (a popup that pops in by scale shrinks its contents).
    Rect GetRect() const;
    Rect GetRect(Vector2Int screen) const;
    // The nearest canvas at or above this object; nullptr outside any canvas.
    Canvas* GetCanvas() const;
};

// Drawn as its sprite stretched over the rectangle (or fitted, with preserveAspect), or as a
// plain fill of `color` without a sprite. Fully transparent images draw nothing but still
// catch the pointer, which is how input-blocking panels work.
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

// Clicks on a press and a release over it. A press that becomes a scroll view drag does not
// click. While pressed, an Image on the same object is tinted by pressedTint.
class Button : public Component {
public:
    using ButtonClickedEvent = Event<>;
    ButtonClickedEvent onClick;
    bool interactable = true;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};

    bool Pressed() const { return m_pressed; }
    // What a completed press and release inside the button does; scripted runs use it too.
    // Listeners run inside the engine's error boundary, whatever their state or the button's.
    void Click();

protected:
    void OnDisable() override { m_pressed = false; }

private:
    friend class EventSystem;
    bool m_pressed = false;
};

// Vertical scrolling of `content` inside `viewport` (its own RectTransform when unset). The
// content moves through its anchoredPosition.y; scrolling stops hard at both ends. After a drag
// the content glides on, slowing by inertiaDamping per second of real time, so the menus
// scroll while the game is paused.
class ScrollView : public Component {
public:
    Ref<RectTransform> viewport;   // clips the content
    Ref<RectTransform> content;    // anchored at the top of the viewport
    float inertiaDamping = 0.135f; // fraction of the glide speed left after one second

    // 1 = top, 0 = bottom; 1 when the content fits inside the viewport.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position); // clamped to [0, 1]; stops any glide
    // Moves the content up by canvasDy (a pointer moving up drags it up), clamped at the ends.
    void DragBy(float canvasDy);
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

// Lays out its active children in rows of `columns` from the top-left and grows to hold
// them: the content of a scrolling grid of entries that are made at run time.
class GridLayout : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int columns = 1;
    float padding = 0;

    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

// Routes the primary pointer to buttons and scroll views and answers hit tests.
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

protected:
    void Update() override;
    void OnDisable() override;

private:
    Ref<Button> m_pressed;
    Ref<ScrollView> m_dragged;
    Vector2 m_pressPoint{0, 0}; // canvas units
    Vector2 m_lastPoint{0, 0};  // canvas units
    float m_canvasScale = 1;    // screen pixels per canvas unit of the pressed canvas
    bool m_dragging = false;
    bool m_down = false;

    void Release();
};

} // namespace platform
