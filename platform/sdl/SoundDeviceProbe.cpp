/*
 * Looks for signs that sound could play without opening a device: environment variables first,
 * then sound server paths, then card entries, stopping at the first hit.
 */
#include "platform/sdl/SoundDeviceProbe.h"

#include <cstdlib>
#include <system_error>

namespace platform::sdl {
namespace {

bool HasSoundCard(const std::filesystem::path& cards) {
    std::error_code error;
    // A missing or unreadable directory sets the error code instead of throwing, which ends the
    // loop and counts as no card.
    for (std::filesystem::directory_iterator it(cards, error), end; !error && it != end;
         it.increment(error))
        if (it->path().filename().string().rfind("pcm", 0) == 0)
            return true;
    return false;
}

bool HasSoundServer(const std::filesystem::path& runtime) {
    // Joined to an empty path, the names below would be looked up in the working directory.
    if (runtime.empty())
        return false;
    std::error_code error;
    return std::filesystem::exists(runtime / "pulse" / "native", error) ||
           std::filesystem::exists(runtime / "pipewire-0", error);
}

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    // Set but empty counts as unset.
    return value && *value;
}

} // namespace

SoundPlaces MachineSoundPlaces() {
    SoundPlaces places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        places.runtime = runtime;
    return places;
}

std::optional<std::string> NoSoundDeviceReason(const SoundPlaces& places) {
    // No value means a sign was found, not that a device will open.
    if (Named("SDL_AUDIODRIVER") || Named("PULSE_SERVER") || HasSoundServer(places.runtime) ||
        HasSoundCard(places.cards))
        return std::nullopt;
    return "no sound server or sound card found";
}

} // namespace platform::sdl
