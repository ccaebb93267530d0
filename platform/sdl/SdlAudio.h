#pragma once
// Sound on SDL2_mixer: one mixer channel per voice, clips are WAV (or OGG) files found in the
// resource store by path without extension. A short clip is decoded once, at its first play;
// a plain WAV clip longer than kStreamedOver is read from its file as it plays (WavStream):
// the voice's channel plays a silent chunk over and over, and an effect on that channel puts
// the stream's sound in its place. Effects run before the channel's volume is applied and not
// at all while the channel is paused, so volume, pause and halt act on a streamed clip just as
// on a decoded one, and any number of voices can stream at once.
#include "platform/AudioDevice.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/WavStream.h"
#include "platform/storage/ResourceStore.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::sdl {

// Longer clips are streamed: a second of sound decoded for the mixer is 176 KB, and the
// button and pop sounds, a fraction of a second, are worth keeping whole.
inline constexpr double kStreamedOver = 1.0; // seconds

// The sound device opened for the mixer, closed again when this goes.
class MixerDevice {
public:
    // Throws std::runtime_error when there is no sound device or the mixer cannot open it.
    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // The format the device was opened in, which every clip and stream is given in.
    const MixerFormat& Format() const { return m_format; }

private:
    MixerFormat m_format;
};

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
    struct Clip {
        SdlPtr<Mix_Chunk> whole; // a short clip, decoded; none for a streamed one
        std::filesystem::path file;
        WavLayout layout;
    };

    bool Valid(int voice) const;
    // The clip, found and read at its first play; nullptr when it is missing or unreadable.
    const Clip* Find(const std::string& clip);
    std::optional<Clip> Load(const std::string& clip);
    // Starts streaming the clip on the voice's channel; false (with SDL's error) when the
    // mixer refuses, and throws std::runtime_error when the file cannot be opened.
    bool Stream(int voice, const Clip& clip, bool loop);
    void Halt(int voice);

    // Destroyed from the last up: the clips and streams, then the silent chunk and its bytes,
    // and only then the mixer that played them and the library under it.
    std::shared_ptr<SdlLibrary> m_library;
    MixerDevice m_mixer;
    std::unique_ptr<ResourceStore> m_resources; // empty without a content folder
    std::vector<Uint8> m_silentBytes;
    // What a streaming channel plays under its effect; it borrows the bytes above.
    SdlPtr<Mix_Chunk> m_silent;
    std::vector<bool> m_open;
    std::vector<std::unique_ptr<WavStream>> m_streams;  // per voice, while it streams
    std::map<std::string, std::optional<Clip>> m_clips; // nothing: known to be missing
    bool m_paused = false;
    long m_changes = 0;
};

// The sound device, or the silent stand-in with a warning when the machine has none.
std::unique_ptr<AudioDevice> OpenAudio(const std::filesystem::path& content);

} // namespace platform::sdl
