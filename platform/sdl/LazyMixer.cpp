// SDL_mixer is loaded when the sound device opens, after the first frame, not at exec: with the
// decoders it brings (FLAC, Opus, MP3, tracker modules, MIDI synthesis and the GLib and
// readline that comes with), some twenty libraries, the dynamic loader spent about 3 ms on it
// before main. The game is linked against these definitions instead of the library's; each
// looks the library's own function up on its first call. Without the library installed, the
// sound device cannot open and the game plays silently (SdlAudio's fallback).
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <string>
#include <type_traits>

namespace {

constexpr const char* MIXER_LIBRARY = "libSDL2_mixer-2.0.so.0"; // SDL_mixer 2's soname

std::string& MissingReason() {
    static std::string reason;
    return reason;
}

void* Mixer() {
    static void* const library = [] {
        void* opened = dlopen(MIXER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!opened) {
            const char* why = dlerror();
            MissingReason() = why ? why : MIXER_LIBRARY;
        }
        return opened;
    }();
    return library;
}

// The library's own `Function`, or nullptr (with SDL's error set) when it cannot be had.
template <auto& Function> auto* Resolved(const char* name) {
    using Pointer = std::add_pointer_t<std::remove_reference_t<decltype(Function)>>;
    static const Pointer found = [name] {
        void* library = Mixer();
        return library ? reinterpret_cast<Pointer>(dlsym(library, name)) : nullptr;
    }();
    if (!found)
        SDL_SetError("SDL_mixer could not be loaded (%s)",
                     MissingReason().empty() ? name : MissingReason().c_str());
    return found;
}

} // namespace

#define SAGUARO_MIXER_CALL(name, fallback, ...)                                                    \
    if (auto* function = Resolved<name>(#name))                                                    \
        return function(__VA_ARGS__);                                                              \
    return fallback

#define SAGUARO_MIXER_DO(name, ...)                                                                \
    if (auto* function = Resolved<name>(#name))                                                    \
    function(__VA_ARGS__)

extern "C" {

int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    SAGUARO_MIXER_CALL(Mix_OpenAudio, -1, frequency, format, channels, chunksize);
}

void Mix_CloseAudio(void) {
    SAGUARO_MIXER_DO(Mix_CloseAudio);
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    SAGUARO_MIXER_CALL(Mix_QuerySpec, 0, frequency, format, channels);
}

int Mix_AllocateChannels(int numchans) {
    SAGUARO_MIXER_CALL(Mix_AllocateChannels, 0, numchans);
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
    SAGUARO_MIXER_CALL(Mix_LoadWAV, nullptr, file);
}

Mix_Chunk* Mix_QuickLoad_RAW(Uint8* mem, Uint32 len) {
    SAGUARO_MIXER_CALL(Mix_QuickLoad_RAW, nullptr, mem, len);
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    SAGUARO_MIXER_DO(Mix_FreeChunk, chunk);
}

void Mix_SetPostMix(void(SDLCALL* mix_func)(void* udata, Uint8* stream, int len), void* arg) {
    SAGUARO_MIXER_DO(Mix_SetPostMix, mix_func, arg);
}

int Mix_RegisterEffect(int chan, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg) {
    SAGUARO_MIXER_CALL(Mix_RegisterEffect, 0, chan, f, d, arg);
}

int Mix_UnregisterAllEffects(int channel) {
    SAGUARO_MIXER_CALL(Mix_UnregisterAllEffects, 0, channel);
}

int Mix_Volume(int channel, int volume) {
    SAGUARO_MIXER_CALL(Mix_Volume, 0, channel, volume);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    SAGUARO_MIXER_CALL(Mix_PlayChannel, -1, channel, chunk, loops);
}

int Mix_HaltChannel(int channel) {
    SAGUARO_MIXER_CALL(Mix_HaltChannel, 0, channel);
}

void Mix_Pause(int channel) {
    SAGUARO_MIXER_DO(Mix_Pause, channel);
}

void Mix_Resume(int channel) {
    SAGUARO_MIXER_DO(Mix_Resume, channel);
}

int Mix_Paused(int channel) {
    SAGUARO_MIXER_CALL(Mix_Paused, 0, channel);
}

int Mix_Playing(int channel) {
    SAGUARO_MIXER_CALL(Mix_Playing, 0, channel);
}

} // extern "C"
