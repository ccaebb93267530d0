#pragma once
// SDL, SDL_image and SDL_ttf started once for the whole process. Every SDL-backed facility holds
// a share, so SDL stays up until the last of them is gone, whatever order the engine and the
// backend are torn down in.
#include <memory>

namespace platform::sdl {

class SdlLibrary {
public:
    // Starts video and events (throws std::runtime_error with SDL's reason when it cannot).
    static std::shared_ptr<SdlLibrary> Acquire();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

private:
    SdlLibrary();
};

} // namespace platform::sdl
