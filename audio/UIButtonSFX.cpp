/*
 * Subscribes SFX to the button's click while enabled, using the listener id to prevent a second
 * subscription.
 */
#include "audio/UIButtonSFX.h"

#include "audio/AudioController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

void UIButtonSFX::SFX() {
    AudioController::PlaySFX(AudioController::UI_BUTTON);
}

void UIButtonSFX::OnEnable() {
    if (auto* button = GetComponent<platform::Button>(); button && m_listener == 0)
        m_listener = button->onClick.Subscribe(this, &UIButtonSFX::SFX);
}

void UIButtonSFX::OnDisable() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick.Unsubscribe(m_listener);
    // Back to 0, or the next OnEnable would skip subscribing.
    m_listener = 0;
}
