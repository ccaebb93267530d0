/*
 * Looks for signs of sound output in the environment and on disk, and gives a reason only when it
 * finds none. MachineSoundPlaces fills in the runtime folder that NoSoundDeviceReason then checks,
 * so a caller can pass other folders instead.
 */
#include "platform/desktop/SoundDeviceProbe.h"

#include "platform/desktop/DeviceNodes.h"

#include <cstdlib>
#include <system_error>

namespace platform::desktop {
namespace {

bool HasSoundServer(const std::filesystem::path& runtime) {
    // Joined to an empty path, the socket names would be looked up in the working directory.
    if (runtime.empty())
        return false;
    std::error_code error;
    return std::filesystem::exists(runtime / "pulse" / "native", error) ||
           std::filesystem::exists(runtime / "pipewire-0", error);
}

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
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
    if (Named("SDL_AUDIODRIVER") || Named("PULSE_SERVER") || HasSoundServer(places.runtime) ||
        HasEntryStartingWith(places.cards, "pcm"))
        return std::nullopt;
    return "no sound server or sound card found";
}

} // namespace platform::desktop
