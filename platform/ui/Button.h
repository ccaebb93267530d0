#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Maths.h"

namespace platform {

// Clicks on a press and a release over it. A press that becomes a scroll view drag does not
// click. While pressed, an Image on the same object is tinted by pressedTint; while it cannot
// be pressed (not interactable), its images and labels and those below it by disabledTint.
class Button : public Component {
public:
    using ButtonClickedEvent = Event<>;
    ButtonClickedEvent onClick;
    bool interactable = true;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    // While a mouse rests over the button (Input::pointerHovers) and nothing is pressed, an
    // Image on the same object is drawn larger by this factor about its centre.
    float hoverGrowth = 1.08f;
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.55f};

    bool Pressed() const { return m_pressed; }
    bool Hovered() const { return m_hovered; }
    // What a completed press and release inside the button does; scripted runs use it too.
    // Listeners run inside the engine's error boundary, whatever their state or the button's.
    void Click();

protected:
    void OnDisable() override { m_pressed = m_hovered = false; }

private:
    friend class EventSystem;
    bool m_pressed = false;
    bool m_hovered = false;
};

} // namespace platform
