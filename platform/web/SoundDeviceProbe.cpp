// A browser always has somewhere to play: its Web Audio output, which the page unlocks on the
// first touch (page/persist.js). There are no sound cards or servers to look for.
#include "platform/desktop/SoundDeviceProbe.h"

namespace platform::desktop {

SoundPlaces MachineSoundPlaces() {
    return {};
}

std::optional<std::string> NoSoundDeviceReason(const SoundPlaces&) {
    return std::nullopt;
}

} // namespace platform::desktop
