#pragma once
// One sound player with one clip and its own volume, on the backend's mixer.
#include "platform/core/Component.h"

#include <string>

namespace platform {

class AudioChannel : public Component {
public:
    std::string clip; // resource path without extension ("Audio/click")
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    void SetClip(std::string newClip) { clip = std::move(newClip); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int m_voice = -1;
    float m_volume = 1;
};

} // namespace platform
