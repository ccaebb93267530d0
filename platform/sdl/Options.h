#pragma once
// What the command line chooses for the SDL backend.
#include "platform/maths.h"

#include <string>

namespace platform::sdl {

struct Options {
    Vector2Int window{1280, 720}; // in window points; the drawable may hold more pixels
    bool fullscreen = false;
    std::string languageOverride; // a BCP 47 tag that replaces the device's; "" = the device's
};

} // namespace platform::sdl
