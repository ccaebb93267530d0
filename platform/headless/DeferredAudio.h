#pragma once
// The sound device opened after the first frame is on screen. Opening a device (or finding
// there is none) and decoding the first clips would otherwise hold up the first picture.
// Until then the voices play silently, as on the headless mixer; at the opening every voice
// moves to the real device and the loops that were playing carry on there (a short clip
// begun in the first frame is not worth starting late).
#include "platform/AudioDevice.h"
#include "platform/headless/HeadlessAudio.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::headless {

class DeferredAudio : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;
    explicit DeferredAudio(Opener open) : m_open(std::move(open)) {}

    // Opens the device once; later calls do nothing.
    void Open();
    bool IsOpen() const { return m_device != nullptr; }
    // The opened device (nullptr before Open).
    const AudioDevice* Device() const { return m_device.get(); }

    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const std::string& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override;

private:
    // The device's voice for one of ours, or -1 for a closed or unknown voice.
    int Mapped(int voice) const;
    AudioDevice& Current();
    const AudioDevice& Current() const;

    Opener m_open;
    HeadlessAudio m_silent; // plays until the device is open
    std::unique_ptr<AudioDevice> m_device;
    std::vector<int> m_voices; // ours → the current device's; -1 closed
    bool m_paused = false;
};

} // namespace platform::headless
