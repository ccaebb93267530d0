#pragma once
// Sound playback. The AudioDevice is the backend's mixer with one voice per audio channel;
// AudioChannel (platform/AudioChannel.h) is the scene component the game talks to.
#include <string>

namespace platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Allocates a voice for one audio channel; returns its id.
    virtual int OpenVoice() = 0;
    virtual void CloseVoice(int voice) = 0;
    // Plays `clip` (a resource path without extension) from its start.
    virtual void Play(int voice, const std::string& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // The platform pauses all sound while the app is in the background.
    virtual void PauseAll(bool paused) = 0;
};

} // namespace platform
