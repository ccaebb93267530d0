#pragma once
// Pictures from bytes by the one typed loader their kind needs, PNG, JPEG or SVG: the content
// uses only these, and SDL_image's guessing loader would hand any file to any of its decoders
// (a paint program's file named .png once asked for gigabytes). The size a header declares is
// checked before a single pixel is allocated.
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace platform::sdl {

// The largest side a picture may declare.
constexpr int MAX_PICTURE_SIDE = 8192;

// A new surface, or nullptr with the reason in `why`. An SVG is drawn at width × height when
// both are positive, else at its own size; raster pictures keep their own size.
SdlPtr<SDL_Surface> DecodePicture(std::string_view bytes, int width, int height, std::string& why);

// A small chequered picture that stands in, plainly visible, for one that could not be read.
SdlPtr<SDL_Surface> PlaceholderPicture();

} // namespace platform::sdl
