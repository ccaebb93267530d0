#pragma once
// Sound on SDL2_mixer: one mixer channel per voice, clips are WAV (or OGG) files found in the
// resource store by path without extension and loaded once.
#include "platform/AudioDevice.h"
#include "platform/ResourceStore.h"
#include "platform/sdl/SdlLibrary.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform::sdl {

class SdlAudio : public AudioDevice {
public:
    // Opens the sound device (throws std::runtime_error when there is none).
    explicit SdlAudio(const std::filesystem::path& content);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const std::string& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override;
    // Counts every start, stop and volume change: what a listener could hear change.
    long Changes() const { return m_changes; }

private:
    bool Valid(int voice) const;
    Mix_Chunk* Clip(const std::string& clip);

    std::shared_ptr<SdlLibrary> m_library;
    std::unique_ptr<ResourceStore> m_resources; // empty without a content folder
    std::vector<bool> m_open;
    std::map<std::string, Mix_Chunk*> m_clips; // nullptr: known to be missing
    bool m_paused = false;
    long m_changes = 0;
};

// The sound device, or the silent stand-in with a warning when the machine has none.
std::unique_ptr<AudioDevice> OpenAudio(const std::filesystem::path& content);

} // namespace platform::sdl
