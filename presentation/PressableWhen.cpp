/*
 * Copies the condition's current answer into the button's interactable flag on each call.
 */
#include "presentation/PressableWhen.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void PressableWhen::Apply() {
    if (auto* button = GetComponent<platform::Button>())
        button->interactable = !condition || condition();
}
