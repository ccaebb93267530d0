#pragma once
// Every sound of the game goes through the one AudioController of the scene: channels
// addressed by source id, a global volume over all of them, and fades that run on real time so
// they finish while the game is paused.
#include "platform/AudioChannel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class AudioController : public platform::Component {
public:
    static constexpr int UI_BUTTON = 0;
    static constexpr int POP = 1;
    static constexpr int BACKGROUND = 2;
    static constexpr int AMBIENT = 3;
    // The sounds of play besides the turn's pop: the water running (a loop), the win chime and
    // the loss.
    static constexpr int WATER = 4;
    static constexpr int WIN = 5;
    static constexpr int LOSS = 6;
    static constexpr int CHANNELS = 7;
    static constexpr float FADE_DURATION = 0.8f;

    // Set in the scene: the channels, indexed by source id. A channel missing at the end of
    // the list plays nothing.
    std::vector<platform::Ref<platform::AudioChannel>> m_audioSources;

    // The last global volume given to SetVolume.
    static float Volume();

    static void SetVolume(float volume);
    // Plays channel `id` from the start, at its full volume under the global volume; nothing
    // while the effects or the whole sound are switched off.
    static void PlaySFX(int id);
    // Fades channel `id` out and stops it (the water loop); a play meanwhile keeps it going.
    static void StopSFX(int id);
    // The names of the effects started (their clip's file name: "pop", "water"...) since the
    // last call, oldest first; the last STARTED_KEPT of them, so that a game nobody asks keeps
    // no growing list.
    static std::vector<std::string> TakeStartedSounds();
    static constexpr std::size_t STARTED_KEPT = 256;
    static void StopBackgroundSource();
    static void StartBackgroundSource();
    static void StopAmbientSource();
    static void StartAmbientSource();
    static void SetSourceClip(int sourceID, std::string clip);
    // The settings' two switches under the global volume: the music (the music loop) and the
    // sound effects (clicks, pops and the desert wind). A muted channel plays nothing
    // audible, and fades into it rise to nothing.
    static void SetMusicOn(bool on);
    static void SetEffectsOn(bool on);
    static bool MusicOn();
    static bool EffectsOn();
    // Not scaled by the global volume.
    static void SetSourceVolume(int sourceID, float volume);

    // The volumes captured when the controller was created (the 100 % level of each channel).
    const std::vector<float>& InitVolumes() const { return m_initVolumes; }
    bool IsStarting(int sourceID) const { return m_startingSources.at(sourceID); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    static AudioController* Instance();
    platform::AudioChannel* Source(int sourceID) const;
    // What a fade-in rises to: the captured volume under the global volume, so a channel
    // started while the sound is switched off stays silent.
    float FadeInTarget(int sourceID) const;

    platform::Task FadeOutSource(int sourceID);
    platform::Task FadeInSource(int sourceID);

    static platform::Ref<AudioController> m_instance;
    std::vector<float> m_initVolumes;
    float m_volume = 0;
    // Until a toggle sets the global volume the channels play at their scene volumes, and so
    // does a fade-in.
    bool m_volumeSet = false;
    std::array<bool, CHANNELS> m_startingSources{};
    std::array<bool, CHANNELS> m_muted{};
    // Plays per channel, so that a fade-out can tell it was overtaken by a play.
    std::array<unsigned, CHANNELS> m_plays{};
    std::vector<std::string> m_started;
    void SetMuted(int sourceID, bool muted);
    float Audible(int sourceID) const { return m_muted.at(std::size_t(sourceID)) ? 0.0f : 1.0f; }
};
