#pragma once
// The silent mixer: remembers every voice's clip, loop, volume and play count, and the order
// of plays and stops.
#include "platform/AudioDevice.h"

#include <string>
#include <vector>

namespace platform::headless {

class HeadlessAudio : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 1;
        bool playing = false;
        bool open = false;
        int plays = 0;
    };
    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const std::string& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override { m_paused = paused; }

    const Voice& GetVoice(int voice) const { return m_voices.at(voice); }
    // "play VOICE CLIP", "stop VOICE" in order.
    const std::vector<std::string>& Events() const { return m_events; }

private:
    std::vector<Voice> m_voices;
    std::vector<std::string> m_events;
    bool m_paused = false;
};

} // namespace platform::headless
