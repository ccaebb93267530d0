#include "platform/sdl/SdlAudio.h"

#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SoundDeviceProbe.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::sdl {

SdlAudio::SdlAudio(const std::filesystem::path& content) : m_library(SdlLibrary::Acquire()) {
    if (auto none = NoSoundDeviceReason(MachineSoundPlaces()))
        throw std::runtime_error(*none);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(0);
    if (!content.empty())
        m_resources = std::make_unique<ResourceStore>(content);
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : m_clips)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Valid(int voice) const {
    return voice >= 0 && voice < static_cast<int>(m_open.size()) && m_open[voice];
}

int SdlAudio::OpenVoice() {
    auto free = std::find(m_open.begin(), m_open.end(), false);
    const int voice = static_cast<int>(free - m_open.begin());
    if (free == m_open.end()) {
        m_open.push_back(true);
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
    Mix_HaltChannel(voice);
    m_open[voice] = false;
}

Mix_Chunk* SdlAudio::Clip(const std::string& clip) {
    if (auto found = m_clips.find(clip); found != m_clips.end())
        return found->second;
    Mix_Chunk* chunk = nullptr;
    std::optional<std::filesystem::path> file;
    try {
        if (m_resources)
            file = m_resources->Resolve(clip, {".wav", ".ogg"});
    } catch (const std::exception& e) {
        Log::Warning("No sound clip " + clip + ": " + e.what());
    }
    if (file) {
        chunk = Mix_LoadWAV(file->string().c_str());
        if (!chunk)
            Log::Warning("Could not load the sound clip " + clip + ": " + Mix_GetError());
    } else {
        Log::Warning("No sound clip " + clip);
    }
    m_clips[clip] = chunk; // a missing clip is looked for once, not on every play
    return chunk;
}

void SdlAudio::Play(int voice, const std::string& clip, bool loop, float volume) {
    if (!Valid(voice))
        return;
    ++m_changes;
    Mix_HaltChannel(voice);
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk)
        return;
    SetVolume(voice, volume);
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Could not play " + clip + ": " + Mix_GetError());
        return;
    }
    if (m_paused)
        Mix_Pause(voice); // started while in the background: wait with the others
}

void SdlAudio::Stop(int voice) {
    if (!Valid(voice))
        return;
    ++m_changes;
    Mix_HaltChannel(voice);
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
