/*
 * Records sound calls in memory. Voice numbers index a list that only grows, so a closed number is
 * not reused, and a number never handed out throws std::out_of_range.
 */
#include "platform/headless/HeadlessAudio.h"

namespace platform::headless {

int HeadlessAudio::OpenVoice() {
    m_voices.push_back({});
    m_voices.back().open = true;
    return static_cast<int>(m_voices.size()) - 1;
}

void HeadlessAudio::CloseVoice(int voice) {
    m_voices.at(voice) = {};
}

void HeadlessAudio::Play(int voice, const std::string& clip, bool loop, float volume) {
    Voice& v = m_voices.at(voice);
    v.clip = clip;
    v.loop = loop;
    v.volume = volume;
    // Stays set until Stop or CloseVoice, even for a clip that does not loop.
    v.playing = true;
    ++v.plays;
    m_events.push_back("play " + std::to_string(voice) + " " + clip);
}

void HeadlessAudio::Stop(int voice) {
    m_voices.at(voice).playing = false;
    m_events.push_back("stop " + std::to_string(voice));
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    m_voices.at(voice).volume = volume;
}

bool HeadlessAudio::IsPlaying(int voice) const {
    return m_voices.at(voice).playing;
}

} // namespace platform::headless
