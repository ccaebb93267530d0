#include "platform/ui/Button.h"
#include "platform/core/Engine.h"

namespace platform {

void Button::Click() {
    // Listeners may destroy this button, or clear and refill its list (popups rewire their
    // buttons from inside a click); the copy keeps the running invocation off this object.
    ButtonClickedEvent listeners = onClick;
    Engine::Guard([&listeners] { listeners.Invoke(); });
}

} // namespace platform
