#include "platform/sdl/PictureDecoder.h"

#include "platform/storage/ResourceStore.h"

#include <SDL_image.h>

#include <sstream>

namespace platform::sdl {
namespace {

enum class Kind { Png, Jpeg, Svg, Unknown };

Kind KindOf(std::string_view bytes) {
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8))
        return Kind::Png;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3))
        return Kind::Jpeg;
    if (bytes.substr(0, 4096).find("<svg") != std::string_view::npos)
        return Kind::Svg;
    return Kind::Unknown;
}

bool Fits(float side) {
    return side >= 1 && side <= MAX_PICTURE_SIDE;
}

} // namespace

SdlPtr<SDL_Surface> DecodePicture(std::string_view bytes, int width, int height, std::string& why) {
    const Kind kind = KindOf(bytes);
    if (kind == Kind::Unknown) {
        why = "not a PNG, JPEG or SVG picture";
        return nullptr;
    }
    float w = 0, h = 0;
    if (!ReadPictureSize(bytes, w, h)) {
        why = "its header gives no size";
        return nullptr;
    }
    const bool sized = kind == Kind::Svg && width > 0 && height > 0;
    if (sized) {
        w = static_cast<float>(width);
        h = static_cast<float>(height);
    }
    if (!Fits(w) || !Fits(h)) {
        // Written as floats: a header may declare sizes no integer holds.
        std::ostringstream size;
        size << w << " x " << h;
        why = "its size " + size.str() + " is not between 1 and " +
              std::to_string(MAX_PICTURE_SIDE) + " pixels a side";
        return nullptr;
    }
    const SdlPtr<SDL_RWops> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!source) {
        why = SDL_GetError();
        return nullptr;
    }
    SdlPtr<SDL_Surface> surface;
    if (kind == Kind::Png)
        surface.reset(IMG_LoadPNG_RW(source.get()));
    else if (kind == Kind::Jpeg)
        surface.reset(IMG_LoadJPG_RW(source.get()));
    else
        surface.reset(IMG_LoadSizedSVG_RW(source.get(), static_cast<int>(w), static_cast<int>(h)));
    if (surface && (surface->w <= 0 || surface->h <= 0)) {
        surface.reset();
        SDL_SetError("the picture decodes to nothing");
    }
    if (!surface)
        why = IMG_GetError();
    return surface;
}

SdlPtr<SDL_Surface> PlaceholderPicture() {
    constexpr int SIDE = 8;
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 230, 0, 150, 255);
    const Uint32 dark = SDL_MapRGBA(surface->format, 40, 0, 30, 255);
    SDL_LockSurface(surface.get());
    for (int y = 0; y < SIDE; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < SIDE; ++x)
            row[x] = ((x / 2 + y / 2) % 2 == 0) ? magenta : dark;
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

} // namespace platform::sdl
