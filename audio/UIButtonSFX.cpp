#include "audio/UIButtonSFX.h"

#include "audio/AudioController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui.h"

void UIButtonSFX::SFX() {
    AudioController::PlaySFX(AudioController::UI_BUTTON);
}

void UIButtonSFX::OnEnable() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick.Subscribe(this, &UIButtonSFX::SFX);
}
