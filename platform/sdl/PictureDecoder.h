#pragma once
// Pictures from bytes by the one typed loader their kind needs, PNG, JPEG or SVG: the content
// uses only these, and SDL_image's guessing loader would hand any file to any of its decoders
// (a paint program's file named .png once asked for gigabytes). The size a header declares is
// checked before a single pixel is allocated.
#include "platform/render/SvgFrame.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace platform::sdl {

// The largest side a picture may declare, and the most pixels it may have: 4096 x 4096, the
// largest texture the game asks a renderer for (64 MB decoded). Ten pictures of 8192 x 8192,
// 260 KB each as PNG, once made the game use 2.66 GB.
constexpr int MAX_PICTURE_SIDE = 8192;
constexpr long long MAX_PICTURE_PIXELS = 4096LL * 4096;

// A new surface, or nullptr with the reason in `why`. An SVG is drawn at width × height when
// both are positive, else at its own size; raster pictures keep their own size.
SdlPtr<SDL_Surface> DecodePicture(std::string_view bytes, int width, int height, std::string& why);

// The part `region` of an SVG picture (its natural pixels, from the top-left) drawn over
// `pixels`, by rewriting its root (FrameSvg). A large one is rendered in upright strips, each
// on a thread of its own, all at once: the background alone took 20 ms of the first frame on
// one. Strips side by side keep every row as the whole rendering has it (the rasteriser steps
// along edges from the top down), so they join without a seam; they depend on the size only.
// Nothing, with the reason in `why`, when the root cannot be rewritten or a strip fails.
SdlPtr<SDL_Surface> DecodeSvgRegion(std::string_view svg, render::PictureRegion region,
                                    Vector2Int pixels, std::string& why);
// How many strips DecodeSvgRegion renders a picture of `pixels` in.
int SvgStrips(Vector2Int pixels);

// A small chequered picture that stands in, plainly visible, for one that could not be read.
SdlPtr<SDL_Surface> PlaceholderPicture();

} // namespace platform::sdl
