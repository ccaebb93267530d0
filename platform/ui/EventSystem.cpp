/*
 * Turns the pointer state of each Update into hover, wheel, drag and click. RaycastAll finds what
 * lies under the pointer, and FindUpwards climbs from the topmost hit to the button or scroll view
 * that owns it. A press remembers both as candidates: moving past the threshold gives it to the
 * scroll view and drops the button, while letting go over the button clicks it. The state of a
 * press lives from m_down being set until Release, which also clears the flags mirrored on the
 * button and scroll view.
 */
#include "platform/ui/EventSystem.h"
#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSingleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// One enabled target component is enough, so an object with both an image and a text is still hit
// once.
bool IsTarget(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (!c->Enabled())
            continue;
        if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget)
            return true;
        if (auto* text = dynamic_cast<const Text*>(c.get()); text && text->raycastTarget)
            return true;
    }
    return false;
}

// The search starts at the object itself, and an inactive or disabled component does not end it:
// the climb goes on to the next ancestor.
template <class T> T* FindUpwards(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent()) {
        if (auto* found = o->GetComponent<T>(); found && found->IsActiveAndEnabled())
            return found;
    }
    return nullptr;
}

Vector2Int ScreenOf(const Engine& engine) {
    const Facilities& facilities = engine.GetFacilities();
    if (facilities.HasVideo())
        return facilities.GetVideo().ScreenSize();
    static const Canvas fallback;
    return fallback.CurrentScreen();
}
} // namespace

EventSystem* EventSystem::Current() {
    static Ref<EventSystem> cached;
    return CachedInScene(cached);
}

std::vector<SceneObject*> EventSystem::RaycastAll(const Scene& scene, const Vector2& screenPoint,
                                                  Vector2Int screen) {
    std::vector<SceneObject*> hits;
    UiLayout::Walk(scene, screen, [&](const SceneObject& object, const UiLayout::Placement& p) {
        if (!IsTarget(object))
            return;
        const Vector2 point = p.canvas->ScreenToCanvas(screenPoint, screen);
        if (p.clipped && !p.clip.Contains(point))
            return;
        if (p.CanvasRect().Contains(point))
            hits.push_back(const_cast<SceneObject*>(&object));
    });
    // Walked in drawing order; the last drawn is on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::vector<SceneObject*> EventSystem::RaycastAll(const Vector2& screenPoint,
                                                  Vector2Int screen) const {
    return RaycastAll(Owner().GetScene(), screenPoint, screen);
}

std::vector<SceneObject*> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    return RaycastAll(screenPoint, ScreenOf(GetEngine()));
}

// Either reference may be empty here. The scroll view's velocity is left alone, so the content can
// glide on after a drag.
void EventSystem::Release() {
    if (auto* button = m_pressed.Get())
        button->m_pressed = false;
    if (auto* scroll = m_dragged.Get())
        scroll->m_dragging = false;
    m_pressed.Reset();
    m_dragged.Reset();
    m_dragging = false;
    m_down = false;
}

void EventSystem::OnDisable() {
    Release();
    Hover(nullptr);
}

// The flag on the old button is cleared before the new one is set, so this event system marks at
// most one button as hovered.
void EventSystem::Hover(Button* button) {
    Button* old = m_hovered.Get();
    if (old == button)
        return;
    if (old != nullptr)
        old->m_hovered = false;
    m_hovered.Reset(button);
    if (button != nullptr)
        button->m_hovered = true;
}

void EventSystem::Update() {
    const Input& input = GetEngine().GetInput();
    const Vector2Int screen = ScreenOf(GetEngine());
    const Vector2 pointer = input.pointerPosition;

    // Only a resting mouse hovers: not a finger, and not a pointer in the middle of a press.
    Button* hovered = nullptr;
    if (input.pointerHovers && !input.pointerHeld && !m_down) {
        const auto hits = RaycastAll(pointer, screen);
        hovered = hits.empty() ? nullptr : FindUpwards<Button>(hits.front());
    }
    Hover(hovered && hovered->interactable ? hovered : nullptr);

    // The wheel scrolls what lies under the pointer, unless a press is dragging something.
    if (input.wheel != 0 && !m_down) {
        // Only the topmost hit counts: a target covering a scroll view, but not placed below it in
        // the hierarchy, keeps the wheel from it.
        const auto hits = RaycastAll(pointer, screen);
        if (auto* scroll = hits.empty() ? nullptr : FindUpwards<ScrollView>(hits.front()))
            scroll->Wheel(input.wheel);
    }

    if (input.pointerPressed) {
        // Drops whatever an earlier press left behind before the new one is recorded.
        Release();
        m_down = true;
        const auto hits = RaycastAll(pointer, screen);
        SceneObject* top = hits.empty() ? nullptr : hits.front();
        Button* button = top ? FindUpwards<Button>(top) : nullptr;
        m_pressed.Reset(button && button->interactable ? button : nullptr);
        m_dragged.Reset(top ? FindUpwards<ScrollView>(top) : nullptr);
        const auto* rt = top ? FindUpwards<RectTransform>(top) : nullptr;
        const Canvas* canvas = rt ? rt->GetCanvas() : nullptr;
        static const Canvas fallback;
        // The scale is fixed for the whole press, so that later points stay comparable with
        // m_pressPoint.
        m_canvasScale = (canvas ? canvas : &fallback)->ScaleFactor(screen);
        m_pressPoint = m_lastPoint = pointer / m_canvasScale;
        // Pressing on gliding content stops it at once.
        if (auto* scroll = m_dragged.Get())
            scroll->m_velocity = 0;
    }
    if (!m_down)
        return;

    // Canvas units, y up: screen y grows downwards.
    const Vector2 point = pointer / m_canvasScale;
    if (auto* scroll = m_dragged.Get(); scroll && scroll->IsActiveAndEnabled()) {
        // Measured from the press point, so slow movement adds up over frames. At a scale of 2 the
        // pointer must travel more than 24 pixels.
        if (!m_dragging && glm::length(point - m_pressPoint) > DRAG_THRESHOLD) {
            m_dragging = true;
            scroll->m_dragging = true;
            if (auto* button = m_pressed.Get())
                button->m_pressed = false;
            m_pressed.Reset();
            m_lastPoint = m_pressPoint; // the content follows the finger from where it went down
        }
        if (m_dragging) {
            // Positive when the pointer moves up: from screen y 300 to 280 at a scale of 2 this is
            // 150 - 140 = 10 units, which moves the content up.
            const float dy = m_lastPoint.y - point.y;
            scroll->DragBy(dy);
            const float dt = GetEngine().GetTime().UnscaledDeltaTime();
            // Averaging with the previous value smooths uneven frames: from rest, 10 units in 0.02
            // s measure 500 and store 250, and a second equal step stores 375. A zero time step
            // leaves the velocity as it was.
            if (dt > 0)
                scroll->m_velocity = 0.5f * scroll->m_velocity + 0.5f * (dy / dt);
        }
    }
    m_lastPoint = point;

    Button* pressed = m_pressed.Get();
    // A button disabled during the press loses it for good, even if it is enabled again before the
    // release; scrolling can still go on.
    if (pressed && (!pressed->IsActiveAndEnabled() || !pressed->interactable)) {
        pressed->m_pressed = false;
        m_pressed.Reset();
        pressed = nullptr;
    }
    bool over = false;
    if (pressed) {
        const auto hits = RaycastAll(pointer, screen);
        // Sliding off the button only clears its flag; m_pressed keeps it, so sliding back before
        // the release presses it again.
        over = !hits.empty() && FindUpwards<Button>(hits.front()) == pressed;
        pressed->m_pressed = over && !input.pointerReleased;
    }

    // The press also ends when the pointer is no longer held and no release was reported.
    if (input.pointerReleased || !input.pointerHeld) {
        Ref<Button> clicked = over ? pressed : nullptr;
        Release();
        // Last, and with the event system's state settled: the listener may tear down anything.
        if (auto* button = clicked.Get())
            button->Click();
    }
}

} // namespace platform
