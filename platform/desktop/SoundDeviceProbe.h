#pragma once
// Whether the machine could have somewhere to play sound, asked without starting SDL's audio.
// Where there is neither a sound server nor a sound card (a virtual display, a container),
// starting the audio subsystem only to fail leaves a device-polling thread waking ten times a
// second, and shutting it down waits on that thread.
#include <filesystem>
#include <optional>
#include <string>

namespace platform::desktop {

struct SoundPlaces {
    std::filesystem::path cards = "/dev/snd";
    std::filesystem::path runtime; // $XDG_RUNTIME_DIR, empty when unset
};

// The places of this machine, from the environment.
SoundPlaces MachineSoundPlaces();

// Why there is surely no sound device, or nothing when there may be one: a sound card
// (pcm* under `cards`), a PulseAudio or PipeWire socket in the runtime folder, or a server or
// driver the user named (PULSE_SERVER, SDL_AUDIODRIVER) count as maybe.
std::optional<std::string> NoSoundDeviceReason(const SoundPlaces& places);

} // namespace platform::desktop
