#include "audio/AudioToggle.h"

#include "audio/AudioController.h"
#include "levels/SaveManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void AudioToggle::Start() {
    m_image.Reset(GetComponentInChildren<platform::Image>());
    Set(IsOn());
}

bool AudioToggle::IsOn() const {
    return SaveManager::LoadInt(m_saveKey) == 0;
}

void AudioToggle::SetIsOn(bool on) {
    SaveManager::SaveInt(m_saveKey, on ? 0 : 1);
}

void AudioToggle::Set(bool state) {
    if (m_image)
        m_image->sprite = state ? m_spriteOn : m_spriteOff;
    AudioController::SetVolume(state ? m_maxVolume : 0.0f);
    SetIsOn(state);
}

void AudioToggle::Toggle() {
    Set(!IsOn());
}
