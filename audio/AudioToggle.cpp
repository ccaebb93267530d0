/*
 * A press flips the stored flag through SoundSettings, which also applies it to the channels, and
 * ShowState then rereads the flag to pick the sprite.
 */
#include "audio/AudioToggle.h"

#include "audio/AudioController.h"
#include "levels/SaveManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void AudioToggle::Start() {
    m_image.Reset(GetComponentInChildren<platform::Image>());
    ShowState();
    SoundSettings::Apply(m_maxVolume);
}

void AudioToggle::OnEnable() {
    ShowState();
}

void AudioToggle::ShowState() {
    // m_image is empty until Start finds it, so an earlier OnEnable draws nothing.
    if (m_image)
        m_image->sprite = IsOn() ? m_spriteOn : m_spriteOff;
}

bool AudioToggle::IsOn() const {
    return SaveManager::LoadInt(m_saveKey) == 0;
}

void AudioToggle::SetIsOn(bool on) {
    SaveManager::SaveInt(m_saveKey, on ? 0 : 1);
}

void AudioToggle::Set(bool state) {
    SoundSettings::Set(state, state, m_maxVolume);
    ShowState();
}

void AudioToggle::Toggle() {
    Set(!IsOn());
}
