#pragma once
// The sound on/off button of the menus: music and sound effects together (SoundSettings). The
// choice lives only in the preference store, as "setting_audio_off" (0 = sound on), and is
// applied as the global volume.
#include "audio/SoundSettings.h"
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

#include <string>

class AudioToggle : public platform::Component {
public:
    // Set in the scene.
    platform::Sprite m_spriteOn;
    platform::Sprite m_spriteOff;
    float m_maxVolume = 1.0f;

    static inline const std::string m_saveKey = SoundSettings::AUDIO_OFF_KEY;

    // The target of the button's click.
    void Toggle();
    void Set(bool state);

    // Reading creates the key with 0 (sound on) when it is missing.
    bool IsOn() const;
    void SetIsOn(bool on);

protected:
    void Start() override;
    // The settings screen may have switched the sound since the menu was last shown.
    void OnEnable() override;

private:
    void ShowState();
    platform::Ref<platform::Image> m_image;
};
