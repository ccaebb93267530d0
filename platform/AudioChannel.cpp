/*
 * Each channel borrows one voice from the engine's audio device in Awake and gives it back in
 * OnDestroy; in between, its calls pass that voice id on, and a negative id turns them into
 * no-ops.
 */
#include "platform/AudioChannel.h"

#include "platform/AudioDevice.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

void AudioChannel::Awake() {
    m_voice = GetEngine().GetFacilities().GetAudio().OpenVoice();
    if (playOnAwake)
        Play();
}

void AudioChannel::OnDestroy() {
    if (m_voice >= 0)
        GetEngine().GetFacilities().GetAudio().CloseVoice(m_voice);
    m_voice = -1;
}

void AudioChannel::Play() {
    if (m_voice >= 0 && !clip.empty())
        GetEngine().GetFacilities().GetAudio().Play(m_voice, clip, loop, m_volume);
}

void AudioChannel::Stop() {
    if (m_voice >= 0)
        GetEngine().GetFacilities().GetAudio().Stop(m_voice);
}

bool AudioChannel::IsPlaying() const {
    return m_voice >= 0 && GetEngine().GetFacilities().GetAudio().IsPlaying(m_voice);
}

void AudioChannel::SetVolume(float volume) {
    // Stored even without a voice, because Play hands this volume to the device.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice >= 0)
        GetEngine().GetFacilities().GetAudio().SetVolume(m_voice, m_volume);
}

} // namespace platform
