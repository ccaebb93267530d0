/*
 * Turns encoded picture bytes into a tightly packed RGBA texture by decoding, converting to one
 * pixel format and copying; a failed decode or conversion gives nullopt.
 */
#include "platform/sdl/SdlImageCodec.h"

#include "platform/sdl/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform::sdl {

std::optional<Texture> SdlImageCodec::Decode(std::span<const std::uint8_t> bytes) const {
    std::string why;
    const SdlPtr<SDL_Surface> loaded = DecodePicture(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0, 0, why);
    if (!loaded)
        return std::nullopt;
    // RGBA32 fixes the byte order in memory as R, G, B, A on any endianness.
    const SdlPtr<SDL_Surface> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return std::nullopt;
    Texture image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba.get());
    // Surface rows may be padded, so they are copied singly: at width 3 a row fills 12 bytes even
    // if pitch is 16.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba.get());
    return image;
}

} // namespace platform::sdl
