/*
 * Turns PNG, JPEG or SVG bytes into SDL surfaces, checking the kind and the size before a decoder
 * runs. DecodeSvgRegion divides its output into columns, frames one SVG per strip, sends each
 * through DecodePicture, so the same limits apply to every strip, and copies the results into one
 * surface. Failures in either come back as a null surface with the reason in a string. Strips on
 * different threads share only read access to their input and write to slots of their own.
 */
#include "platform/sdl/PictureDecoder.h"

#include "platform/storage/ResourceStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace platform::sdl {
namespace {

enum class Kind { Png, Jpeg, Svg, Unknown };

// Goes by content, never by file name. The raster signatures are tested first; an SVG is
// recognised only if "<svg" occurs within the first 4096 bytes. Input shorter than a signature
// simply fails to match it.
Kind KindOf(std::string_view bytes) {
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8))
        return Kind::Png;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == std::string_view("\xFF\xD8\xFF", 3))
        return Kind::Jpeg;
    if (bytes.substr(0, 4096).find("<svg") != std::string_view::npos)
        return Kind::Svg;
    return Kind::Unknown;
}

// A NaN side fails both comparisons and is refused as well.
bool Fits(float side) {
    return side >= 1 && side <= MAX_PICTURE_SIDE;
}

// The strips side by side in one surface of `pixels`; strip i starts at column firstColumn[i].
SdlPtr<SDL_Surface> Join(const std::vector<SdlPtr<SDL_Surface>>& strips,
                         const std::vector<int>& firstColumn, Vector2Int pixels, std::string& why) {
    // Needs at least one strip, and all of them in the same format and of the expected size, which
    // DecodeSvgRegion checks first. Rows are copied one by one because a surface's pitch may be
    // wider than its pixels.
    const SDL_PixelFormat& format = *strips.front()->format;
    SdlPtr<SDL_Surface> whole(
        SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, format.BitsPerPixel, format.format));
    if (!whole) {
        why = SDL_GetError();
        return nullptr;
    }
    auto* to = static_cast<Uint8*>(whole->pixels);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const SDL_Surface& strip = *strips[i];
        const auto* from = static_cast<const Uint8*>(strip.pixels);
        const std::size_t offset = static_cast<std::size_t>(firstColumn[i]) * format.BytesPerPixel;
        const std::size_t rowBytes = static_cast<std::size_t>(strip.w) * format.BytesPerPixel;
        for (int y = 0; y < pixels.y; ++y)
            std::memcpy(to + static_cast<std::ptrdiff_t>(y) * whole->pitch + offset,
                        from + static_cast<std::ptrdiff_t>(y) * strip.pitch, rowBytes);
    }
    return whole;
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
    // The asked size replaces the declared one only for an SVG, and only after the header was
    // read, so an SVG without a readable size is refused even when a size is asked for.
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
    // The side limit alone would admit 8192 x 8192, four times the allowed pixels; 8192 x 2048 is
    // exactly at the limit and passes.
    if (static_cast<double>(w) * static_cast<double>(h) > static_cast<double>(MAX_PICTURE_PIXELS)) {
        std::ostringstream size;
        size << w << " x " << h;
        why = "its size " + size.str() + " is more than " + std::to_string(MAX_PICTURE_PIXELS) +
              " pixels";
        return nullptr;
    }
    // Reads the caller's bytes in place, so they must stay alive until decoding ends. The loaders
    // below leave the source open; its SdlPtr closes it.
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
        // IMG_GetError reads SDL's own error, so this text becomes the reason below.
        SDL_SetError("the picture decodes to nothing");
    }
    if (!surface)
        why = IMG_GetError();
    return surface;
}

int SvgStrips(Vector2Int pixels) {
#ifdef __EMSCRIPTEN__
    (void)pixels;
    return 1; // the browser build has no threads
#else
    // Below this many pixels a picture renders in a millisecond or so, less than threads cost.
    constexpr long long SPLIT_FROM_PIXELS = 256 * 256;
    // Every strip parses the whole picture and follows every edge down all its rows; only its
    // own columns are filled.
    constexpr int MIN_STRIP_COLUMNS = 64;
    constexpr int MAX_STRIPS = 8;
    if (static_cast<long long>(pixels.x) * pixels.y < SPLIT_FROM_PIXELS)
        return 1;
    // 1280 x 720 would give 20 strips and is held to 8; 300 x 300 gives 4; 40 x 2000 divides to 0
    // and is raised to 1.
    return std::clamp(pixels.x / MIN_STRIP_COLUMNS, 1, MAX_STRIPS);
#endif
}

SdlPtr<SDL_Surface> DecodeSvgRegion(std::string_view svg, render::PictureRegion region,
                                    Vector2Int pixels, std::string& why) {
    const int count = pixels.x > 0 ? SvgStrips(pixels) : 1;
    // Strip i holds the columns from firstColumn[i] to firstColumn[i + 1].
    std::vector<int> firstColumn;
    // Multiplying before dividing spreads the remainder and ends exactly at pixels.x: 500 columns
    // in 7 strips start at 0, 71, 142, 214, 285, 357 and 428. The wider type keeps the product
    // from overflowing.
    for (int i = 0; i <= count; ++i)
        firstColumn.push_back(static_cast<int>(static_cast<long long>(pixels.x) * i / count));
    // Picture units per output column: a region 640 wide over 1280 columns gives 0.5, so a strip
    // from column 160 starts 80 units into the region.
    const float picturePerColumn = pixels.x > 0 ? region.width / static_cast<float>(pixels.x) : 0;
    std::vector<std::string> framed;
    for (int i = 0; i < count; ++i) {
        const int columns = firstColumn[i + 1] - firstColumn[i];
        auto strip = render::FrameSvg(
            svg,
            {region.x + static_cast<float>(firstColumn[i]) * picturePerColumn, region.y,
             static_cast<float>(columns) * picturePerColumn, region.height},
            {columns, pixels.y});
        if (!strip) {
            why = "its root cannot be rewritten to show a part of it";
            return nullptr;
        }
        // All strips are framed before any thread starts, so the early return above never leaves a
        // thread unjoined.
        framed.push_back(std::move(*strip));
    }
    if (count == 1)
        return DecodePicture(framed.front(), pixels.x, pixels.y, why);

    // Sized in full beforehand, so no slot moves while the threads write, each to its own index.
    std::vector<SdlPtr<SDL_Surface>> strips(count);
    std::vector<std::string> reasons(count);
    const auto render = [&](int i) {
        strips[i] =
            DecodePicture(framed[i], firstColumn[i + 1] - firstColumn[i], pixels.y, reasons[i]);
    };
    // std::thread, not std::jthread: the browser's C++ library has no jthread. Without threads
    // there (or when none is to be had) each strip is rendered here in turn.
    std::vector<std::thread> helpers;
    for (int i = 1; i < count; ++i) {
        try {
            helpers.emplace_back(render, i);
        } catch (const std::system_error&) {
            render(i);
        }
    }
    // The calling thread takes strip 0 itself, so count strips need at most count - 1 helpers.
    render(0);
    // The helpers use this function's locals by reference, so every one must finish before the
    // results are read or the function returns.
    for (auto& helper : helpers)
        helper.join();
    for (int i = 0; i < count; ++i) {
        if (!strips[i]) {
            why = reasons[i];
            return nullptr;
        }
        // Join trusts these sizes when it copies rows; a smaller strip would make it read past the
        // strip's pixels.
        if (strips[i]->w != firstColumn[i + 1] - firstColumn[i] || strips[i]->h != pixels.y ||
            strips[i]->format->format != strips[0]->format->format) {
            why = "a strip of it came out at another size or format";
            return nullptr;
        }
    }
    return Join(strips, firstColumn, pixels, why);
}

// Returns null when SDL cannot create the surface, so even this result needs a check.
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
        // Halving the coordinates makes squares of 2 x 2 pixels: in row 0, x = 0 and 1 are
        // magenta, 2 and 3 dark; from row 2 the colours swap.
        for (int x = 0; x < SIDE; ++x)
            row[x] = ((x / 2 + y / 2) % 2 == 0) ? magenta : dark;
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

} // namespace platform::sdl
