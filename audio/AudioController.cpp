#include "audio/AudioController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneSingleton.h"
#include "platform/core/Tween.h"

#include <utility>

platform::Ref<AudioController> AudioController::m_instance;

void AudioController::OnDisable() {
    // Our fades end with the component's activity; a fade-in cut short must not leave its
    // channel marked as starting, or every later fade-out of it would end without stopping.
    m_startingSources = {};
}

void AudioController::Awake() {
    m_initVolumes.clear();
    // An empty slot still gets an entry, so that m_initVolumes keeps the same indexes as the
    // source ids.
    for (const auto& source : m_audioSources)
        m_initVolumes.push_back(source ? source->Volume() : 0.0f);
    m_startingSources = {};
}

AudioController* AudioController::Instance() {
    AudioController* instance = platform::CachedInScene(m_instance);
    if (!instance)
        platform::Log::Warning("Missing AudioController");
    return instance;
}

platform::AudioChannel* AudioController::Source(int sourceID) const {
    const auto index = static_cast<std::size_t>(sourceID);
    return sourceID >= 0 && index < m_audioSources.size() ? m_audioSources[index].Get() : nullptr;
}

// With a captured volume of 0.5 and a global volume of 0.4 the target is 0.2. Before the first
// SetVolume it is 0.5, since m_volume's initial 0 is ignored, and a muted channel gives 0 either
// way.
float AudioController::FadeInTarget(int sourceID) const {
    const float full = m_initVolumes.at(static_cast<std::size_t>(sourceID)) * Audible(sourceID);
    return m_volumeSet ? full * m_volume : full;
}

float AudioController::Volume() {
    AudioController* self = Instance();
    return self ? self->m_volume : 0.0f;
}

void AudioController::SetVolume(float volume) {
    AudioController* self = Instance();
    if (!self)
        return;
    // Stored even when channels are missing, because FadeInTarget reads it for every later step of
    // a fade-in.
    self->m_volume = volume;
    self->m_volumeSet = true;
    for (std::size_t i = 0; i < self->m_audioSources.size(); ++i) {
        if (auto* source = self->m_audioSources[i].Get())
            source->SetVolume(self->m_initVolumes.at(i) * volume * self->Audible(int(i)));
    }
}

void AudioController::PlaySFX(int id) {
    AudioController* self = Instance();
    auto* source = self ? self->Source(id) : nullptr;
    if (source == nullptr || self->Audible(id) == 0 || (self->m_volumeSet && self->m_volume <= 0))
        return;
    // A fade-out may have left the channel silent; a play is heard at its full volume.
    source->SetVolume(self->FadeInTarget(id));
    ++self->m_plays.at(std::size_t(id));
    source->Play();
    const std::string& clip = source->clip;
    if (self->m_started.size() >= STARTED_KEPT)
        self->m_started.erase(self->m_started.begin());
    self->m_started.push_back(clip.substr(clip.find_last_of('/') + 1));
}

void AudioController::StopSFX(int id) {
    if (AudioController* self = Instance(); self && self->Source(id))
        self->StartTask(self->FadeOutSource(id), "FadeOutSource");
}

std::vector<std::string> AudioController::TakeStartedSounds() {
    AudioController* self = Instance();
    return self ? std::exchange(self->m_started, {}) : std::vector<std::string>{};
}

void AudioController::SetMuted(int sourceID, bool muted) {
    if (sourceID >= static_cast<int>(m_muted.size()))
        return;
    // Set before the volume is touched, since FadeInTarget below reads this flag through Audible.
    m_muted.at(std::size_t(sourceID)) = muted;
    auto* source = Source(sourceID);
    if (source == nullptr)
        return;
    // The music comes back at once; the wind waits for the next level to fade it in.
    if (muted)
        source->SetVolume(0);
    else if (sourceID == BACKGROUND)
        source->SetVolume(FadeInTarget(sourceID));
}

void AudioController::SetMusicOn(bool on) {
    if (AudioController* self = Instance())
        self->SetMuted(BACKGROUND, !on);
}

void AudioController::SetEffectsOn(bool on) {
    if (AudioController* self = Instance())
        for (int id : {UI_BUTTON, POP, AMBIENT, WATER, WIN, LOSS})
            self->SetMuted(id, !on);
}

// Reports the mute switch alone, not the global volume, and counts a missing controller as on.
bool AudioController::MusicOn() {
    AudioController* self = Instance();
    return self == nullptr || self->Audible(BACKGROUND) > 0;
}

// UI_BUTTON answers for all three effect channels, which SetEffectsOn switches together.
bool AudioController::EffectsOn() {
    AudioController* self = Instance();
    return self == nullptr || self->Audible(UI_BUTTON) > 0;
}

void AudioController::StopBackgroundSource() {
    if (AudioController* self = Instance())
        self->StartTask(self->FadeOutSource(BACKGROUND), "FadeOutSource");
}

void AudioController::StartBackgroundSource() {
    if (AudioController* self = Instance())
        self->StartTask(self->FadeInSource(BACKGROUND), "FadeInSource");
}

void AudioController::StopAmbientSource() {
    platform::Log::Info("Stop");
    if (AudioController* self = Instance())
        self->StartTask(self->FadeOutSource(AMBIENT), "FadeOutSource");
}

void AudioController::StartAmbientSource() {
    platform::Log::Info("Start");
    if (AudioController* self = Instance())
        self->StartTask(self->FadeInSource(AMBIENT), "FadeInSource");
}

void AudioController::SetSourceClip(int sourceID, std::string clip) {
    if (AudioController* self = Instance())
        if (auto* source = self->Source(sourceID))
            source->SetClip(std::move(clip));
}

// The value is not remembered, so the next SetVolume or fade step on this channel replaces it.
void AudioController::SetSourceVolume(int sourceID, float volume) {
    if (AudioController* self = Instance())
        if (auto* source = self->Source(sourceID))
            source->SetVolume(volume);
}

platform::Task AudioController::FadeOutSource(int sourceID) {
    platform::AudioChannel* source = Source(sourceID);
    if (!source)
        co_return;
    const float start = source->Volume();
    // A fade-in has just started this channel; stopping it now would leave the fade-in
    // raising the volume of a silent channel. Checked before the stop too, so a fade-in
    // started in the frame the fade-out would have ended still wins.
    const bool& fadingIn = m_startingSources.at(static_cast<std::size_t>(sourceID));
    // A play of the channel meanwhile (the water running again) wins over the fade too.
    const unsigned& plays = m_plays.at(static_cast<std::size_t>(sourceID));
    const unsigned playsAtStart = plays;
    const auto overtaken = [&] { return fadingIn || plays != playsAtStart; };
    const bool faded =
        co_await platform::Tween(FADE_DURATION, platform::Tween::Unscaled, [&](float t) {
            if (overtaken() || !(source = Source(sourceID)))
                return false;
            source->SetVolume(start + (0.0f - start) * t);
            return true;
        });
    if (faded && !overtaken() && (source = Source(sourceID)))
        source->Stop();
}

platform::Task AudioController::FadeInSource(int sourceID) {
    platform::AudioChannel* source = Source(sourceID);
    if (!source)
        co_return;
    // A stopped channel rises from silence, whatever volume the sound settings gave it while
    // it waited.
    const float start = source->IsPlaying() ? source->Volume() : 0.0f;
    auto& starting = m_startingSources.at(static_cast<std::size_t>(sourceID));
    // Raised before the first wait, so that a fade-out already running on this channel gives way.
    starting = true;
    source->Play();
    co_await platform::Tween(FADE_DURATION, platform::Tween::Unscaled, [&](float t) {
        if (!(source = Source(sourceID)))
            return false;
        // The target is worked out anew at each step, so a volume or mute change during the fade
        // is followed. From silence towards 0.5, half way gives 0.25; if the global volume then
        // halves, the same point gives 0.125.
        source->SetVolume(start + (FadeInTarget(sourceID) - start) * t);
        return true;
    });
    // Also reached when the channel vanished and the fade ended early, so later fade-outs are not
    // blocked.
    starting = false;
}
