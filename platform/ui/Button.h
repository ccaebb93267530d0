#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Maths.h"

namespace platform {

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

} // namespace platform
