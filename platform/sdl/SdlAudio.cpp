#include "platform/sdl/SdlAudio.h"

#include "platform/core/Log.h"
#include "platform/desktop/SoundDeviceProbe.h"
#include "platform/headless/HeadlessBackend.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace platform::sdl {
namespace {

// The silent chunk under a stream: 1024 frames (23 ms at 44.1 kHz), so a clip that does not
// loop ends at most that long after its last sound.
constexpr int kSilentFrames = 1024;

// Runs on the audio thread, with the device locked, for every piece of the channel's chunk.
void StreamInto(int /*channel*/, void* sound, int bytes, void* stream) {
    static_cast<WavStream*>(stream)->Fill(static_cast<Uint8*>(sound), bytes);
}

// The page keeps its audio context suspended while nothing plays (page/persist.js asks this
// every second) and resumes it the moment a sound starts.
void TellPageASoundStarted() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.saguaroSoundStarted)
            Module.saguaroSoundStarted();
    });
#endif
}

} // namespace

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE int SaguaroSoundsPlaying() {
    return Mix_Playing(-1) > 0;
}
#endif

MixerDevice::MixerDevice() {
    if (auto none = desktop::NoSoundDeviceReason(desktop::MachineSoundPlaces()))
        throw std::runtime_error(*none);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(0);
    int rate = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &m_format.format, &channels);
    m_format.rate = rate;
    m_format.channels = channels;
}

MixerDevice::~MixerDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::SdlAudio(const std::filesystem::path& content) : m_library(SdlLibrary::Acquire()) {
    const MixerFormat& format = m_mixer.Format();
    const int frame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    m_silentBytes.assign(static_cast<std::size_t>(kSilentFrames * frame),
                         SDL_AUDIO_ISSIGNED(format.format) ? 0 : 0x80);
    m_silent.reset(
        Mix_QuickLoad_RAW(m_silentBytes.data(), static_cast<Uint32>(m_silentBytes.size())));
    if (!m_silent)
        throw std::runtime_error(Mix_GetError());
    if (!content.empty())
        m_resources = std::make_unique<ResourceStore>(content);
}

SdlAudio::~SdlAudio() {
    // Halting takes the audio thread off every channel, chunk and stream at once; the members
    // then go, the last declared first.
    Mix_HaltChannel(-1);
}

bool SdlAudio::Valid(int voice) const {
    return voice >= 0 && voice < static_cast<int>(m_open.size()) && m_open[voice];
}

int SdlAudio::OpenVoice() {
    auto free = std::find(m_open.begin(), m_open.end(), false);
    const int voice = static_cast<int>(free - m_open.begin());
    if (free == m_open.end()) {
        m_open.push_back(true);
        m_streams.emplace_back();
        Mix_AllocateChannels(static_cast<int>(m_open.size()));
    } else {
        *free = true;
    }
    Mix_Volume(voice, MIX_MAX_VOLUME);
    return voice;
}

void SdlAudio::CloseVoice(int voice) {
    if (!Valid(voice))
        return;
    Halt(voice);
    m_open[voice] = false;
}

void SdlAudio::Halt(int voice) {
    // Halting takes the device's lock and drops the channel's effects, so once it returns the
    // audio thread can no longer reach the stream.
    Mix_HaltChannel(voice);
    m_streams[voice].reset();
}

const SdlAudio::Clip* SdlAudio::Find(const std::string& clip) {
    auto found = m_clips.find(clip);
    if (found == m_clips.end()) // a missing clip is looked for once, not on every play
        found = m_clips.emplace(clip, Load(clip)).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<SdlAudio::Clip> SdlAudio::Load(const std::string& clip) {
    std::optional<std::filesystem::path> file;
    try {
        if (m_resources)
            file = m_resources->Resolve(clip, {".wav", ".ogg"});
    } catch (const std::exception& e) {
        Log::Warning("No sound clip " + clip + ": " + e.what());
        return std::nullopt;
    }
    if (!file) {
        Log::Warning("No sound clip " + clip);
        return std::nullopt;
    }
    try {
        Clip loaded{nullptr, *file, {}};
        if (file->extension() == ".wav") {
            loaded.layout = ReadWavLayout(*file);
            if (loaded.layout.plain && loaded.layout.Seconds() > kStreamedOver)
                return loaded;
        }
        loaded.whole.reset(Mix_LoadWAV(file->string().c_str()));
        if (!loaded.whole)
            throw std::runtime_error(Mix_GetError());
        return loaded;
    } catch (const std::exception& e) {
        Log::Warning("Could not load the sound clip " + clip + ": " + e.what());
        return std::nullopt;
    }
}

bool SdlAudio::Stream(int voice, const Clip& clip, bool loop) {
    auto stream = std::make_unique<WavStream>(clip.file, clip.layout, m_mixer.Format(), loop);
    // Once through the clip is this many passes of the silent chunk, the last one partly
    // silence; a looping clip plays the chunk until it is stopped.
    const Sint64 passes = (stream->OutputBytes() + m_silent->alen - 1) / m_silent->alen;
    const int loops = loop ? -1 : static_cast<int>(std::clamp<Sint64>(passes - 1, 0, INT_MAX));
    // Registered before the chunk starts, so that not even its first piece is heard silent.
    if (Mix_RegisterEffect(voice, &StreamInto, nullptr, stream.get()) == 0)
        return false;
    if (Mix_PlayChannel(voice, m_silent.get(), loops) < 0) {
        Mix_UnregisterAllEffects(voice);
        return false;
    }
    m_streams[voice] = std::move(stream);
    return true;
}

void SdlAudio::Play(int voice, const std::string& clip, bool loop, float volume) {
    if (!Valid(voice))
        return;
    ++m_changes;
    Halt(voice);
    const Clip* found = Find(clip);
    if (!found)
        return;
    SetVolume(voice, volume);
    try {
        const bool playing = found->whole
                                 ? Mix_PlayChannel(voice, found->whole.get(), loop ? -1 : 0) >= 0
                                 : Stream(voice, *found, loop);
        if (!playing)
            throw std::runtime_error(Mix_GetError());
    } catch (const std::exception& e) {
        Log::Warning("Could not play " + clip + ": " + e.what());
        return;
    }
    if (m_paused)
        Mix_Pause(voice); // started while in the background: wait with the others
    else
        TellPageASoundStarted();
}

void SdlAudio::Stop(int voice) {
    if (!Valid(voice))
        return;
    ++m_changes;
    Halt(voice);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (!Valid(voice))
        return;
    ++m_changes;
    Mix_Volume(voice,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudio::IsPlaying(int voice) const {
    // A paused channel still counts as playing: it carries on where it was.
    return Valid(voice) && Mix_Playing(voice) != 0;
}

void SdlAudio::PauseAll(bool paused) {
    m_paused = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

std::unique_ptr<AudioDevice> OpenAudio(const std::filesystem::path& content) {
    try {
        return std::make_unique<SdlAudio>(content);
    } catch (const std::exception& e) {
        Log::Warning(std::string("No sound device (") + e.what() + "): playing silently");
        return std::make_unique<headless::HeadlessAudio>();
    }
}

} // namespace platform::sdl
