/*
 * Forwards each call to the current mixer: the silent one until Open, the real device afterwards.
 * Callers hold indexes into m_voices, whose entries name the current mixer's voices, so their
 * numbers stay valid when Open swaps the mixer and rewrites the entries. The pause state is kept
 * here too, so that it can be handed to a device opened later.
 */
#include "platform/headless/DeferredAudio.h"

#include <algorithm>

namespace platform::headless {

void DeferredAudio::Open() {
    if (m_device)
        return;
    std::unique_ptr<AudioDevice> device = m_open();
    // Passed on before the loops below start, so the device already knows whether it is paused.
    device->PauseAll(m_paused);
    for (int& mapped : m_voices) {
        if (mapped < 0)
            continue;
        // Read while `mapped` still names the silent voice, because the next line overwrites it
        // with the device's. Voices that are not looping carry over only their volume.
        const HeadlessAudio::Voice was = m_silent.GetVoice(mapped);
        mapped = device->OpenVoice();
        if (was.playing && was.loop)
            device->Play(mapped, was.clip, true, was.volume);
        else
            device->SetVolume(mapped, was.volume);
    }
    m_device = std::move(device);
}

AudioDevice& DeferredAudio::Current() {
    if (m_device)
        return *m_device;
    return m_silent;
}

const AudioDevice& DeferredAudio::Current() const {
    if (m_device)
        return *m_device;
    return m_silent;
}

int DeferredAudio::Mapped(int voice) const {
    return voice >= 0 && voice < static_cast<int>(m_voices.size()) ? m_voices[voice] : -1;
}

int DeferredAudio::OpenVoice() {
    const int mapped = Current().OpenVoice();
    // Closed slots are used again: with m_voices at 4, -1, 7 the new voice takes slot 1 and the
    // caller gets 1.
    auto free = std::find(m_voices.begin(), m_voices.end(), -1);
    if (free != m_voices.end()) {
        *free = mapped;
        return static_cast<int>(free - m_voices.begin());
    }
    m_voices.push_back(mapped);
    return static_cast<int>(m_voices.size()) - 1;
}

void DeferredAudio::CloseVoice(int voice) {
    if (const int mapped = Mapped(voice); mapped >= 0) {
        Current().CloseVoice(mapped);
        m_voices[voice] = -1;
    }
}

void DeferredAudio::Play(int voice, const std::string& clip, bool loop, float volume) {
    if (const int mapped = Mapped(voice); mapped >= 0)
        Current().Play(mapped, clip, loop, volume);
}

void DeferredAudio::Stop(int voice) {
    if (const int mapped = Mapped(voice); mapped >= 0)
        Current().Stop(mapped);
}

void DeferredAudio::SetVolume(int voice, float volume) {
    if (const int mapped = Mapped(voice); mapped >= 0)
        Current().SetVolume(mapped, volume);
}

bool DeferredAudio::IsPlaying(int voice) const {
    const int mapped = Mapped(voice);
    return mapped >= 0 && Current().IsPlaying(mapped);
}

void DeferredAudio::PauseAll(bool paused) {
    m_paused = paused;
    Current().PauseAll(paused);
}

} // namespace platform::headless
