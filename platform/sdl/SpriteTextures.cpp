#include "platform/sdl/SpriteTextures.h"

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>

namespace platform::sdl {
namespace {

constexpr float MAX_SIDE = 4096; // the largest texture side we ask any renderer for
// Smaller pictures (a water drop) stay in size steps even when they stand still: many of them
// at slightly different sizes would each be rendered, for no saving worth having.
constexpr int MIN_EXACT_AREA = 48 * 48;
// A size of a picture not drawn for this many frames while another size of it is, goes.
constexpr long SUPERSEDED_FRAMES = 10;
// With the disk cache a picture let go comes back in a millisecond or two, so textures of a
// screen that has gone are let go after a second of drawing, not after the caller's spell.
constexpr long CACHED_IDLE_FRAMES = 60;
// What SDL_image renders SVGs into; the disk cache keeps that format.
constexpr Uint32 SVG_FORMAT = SDL_PIXELFORMAT_RGBA32;
constexpr std::uint32_t DISK_VERSION = 1; // change when renderings would come out otherwise

bool IsSvg(const std::string& file) {
    const auto dot = file.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = file.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "svg";
}

// The part of the picture the sprite shows, in natural pixels from the top-left.
render::PictureRegion PartOf(const SpriteAsset& s) {
    if (s.rectWidth > 0 && s.rectHeight > 0)
        return {s.rectX, s.height - s.rectY - s.rectHeight, s.rectWidth, s.rectHeight};
    return {0, 0, s.width, s.height};
}

SDL_FRect Whole(Vector2Int size) {
    return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

} // namespace

int ScaleStep(float scale) {
    if (!(scale > 0))
        return -64;
    return std::clamp(static_cast<int>(std::ceil(std::log2(scale) * 4.0f - 1e-4f)), -64, 64);
}

float StepScale(int step) {
    return std::exp2(static_cast<float>(step) / 4.0f);
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const std::filesystem::path& diskCache,
                               const std::filesystem::path& shipped, std::uintmax_t bound)
    : m_renderer(renderer) {
    SDL_RendererInfo info{};
    // The software renderer's streaming textures are plain memory: locking one costs nothing,
    // so a texture can be read back for the disk cache instead of keeping its rendering.
    m_readable =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!diskCache.empty())
        m_disk = std::make_unique<render::PictureCache>(diskCache, bound);
    if (m_disk)
        m_disk->ReadAlsoFrom(shipped);
}

SpriteTextures::~SpriteTextures() {
    if (m_disk)
        WritePending(); // what the last frames rendered is still worth keeping
}

void SpriteTextures::Clear() {
    m_pending.clear();
    m_entries.clear();
}

void SpriteTextures::DropPending(const SDL_Texture* texture) {
    std::erase_if(m_pending, [texture](const Pending& p) { return p.texture == texture; });
}

SpriteTextures::Source& SpriteTextures::SourceOf(const std::string& file) {
    auto [it, fresh] = m_sources.try_emplace(file);
    if (fresh && IsSvg(file)) {
        const std::string bytes = ReadFileBytes(file).value_or("");
        it->second.hash = render::Hash64(std::as_bytes(std::span(bytes)));
        it->second.framable = render::FrameSvg(bytes, {0, 0, 1, 1}, {1, 1}).has_value();
    }
    return it->second;
}

std::uint64_t SpriteTextures::KeyOf(const Source& source, const Raster& raster) const {
    const std::array<float, 6> numbers{static_cast<float>(raster.pixels.x),
                                       static_cast<float>(raster.pixels.y),
                                       raster.region.x,
                                       raster.region.y,
                                       raster.region.width,
                                       raster.region.height};
    // Another SDL_image may render the same picture otherwise: its renderings are its own.
    const SDL_version* image = IMG_Linked_Version();
    const std::array<std::uint64_t, 3> kind{
        DISK_VERSION, SVG_FORMAT,
        image ? (image->major * 1000000ull + image->minor * 1000ull + image->patch) : 0};
    return render::Hash64(std::as_bytes(std::span(numbers)),
                          render::Hash64(std::as_bytes(std::span(kind)), source.hash));
}

bool SpriteTextures::Steady(Source& source, const Raster& asked) {
    // A picture first seen is taken as still: what shows in the first frame is rendered once.
    const bool steady = source.last.empty() || std::find(source.last.begin(), source.last.end(),
                                                         asked) != source.last.end();
    if (std::find(source.now.begin(), source.now.end(), asked) == source.now.end())
        source.now.push_back(asked);
    return steady;
}

SdlPtr<SDL_Surface> SpriteTextures::Render(const SpriteAsset& sprite, const Raster& raster,
                                           std::string& why) {
    const std::optional<std::string> bytes = ReadFileBytes(sprite.file);
    if (!bytes) {
        why = "cannot read the file";
        return nullptr;
    }
    if (raster.region.width > 0)
        return DecodeSvgRegion(*bytes, raster.region, raster.pixels, why);
    return DecodePicture(*bytes, raster.pixels.x, raster.pixels.y, why);
}

SdlPtr<SDL_Surface> SpriteTextures::Rendered(const SpriteAsset& sprite, const Raster& raster,
                                             std::string& why) {
    ++m_rasterised;
    const auto made = m_prefetched.find({sprite.file, raster});
    if (made == m_prefetched.end())
        return Render(sprite, raster, why);
    SdlPtr<SDL_Surface> surface = std::move(made->second.surface);
    why = std::move(made->second.why);
    m_prefetched.erase(made);
    return surface;
}

namespace {
#ifdef __EMSCRIPTEN__
// The browser build has no threads: a rendering asked of one there hangs the page.
constexpr auto RENDER_POLICY = std::launch::deferred;
#else
constexpr auto RENDER_POLICY = std::launch::async | std::launch::deferred;
#endif
} // namespace

void SpriteTextures::Prefetch(const std::function<void()>& asks) {
    m_collecting = true;
    struct Collected {
        bool& collecting;
        ~Collected() { collecting = false; }
    } collected{m_collecting};
    asks();
    collected.collecting = false;
    std::vector<std::pair<Key, std::future<Rendering>>> jobs;
    for (const auto& [key, sprite] : m_wanted) {
        // Where no thread is to be had, the rendering waits for its get() below.
        jobs.emplace_back(key, std::async(RENDER_POLICY, [&sprite = sprite, raster = key.second] {
                              Rendering r;
                              r.surface = Render(sprite, raster, r.why);
                              return r;
                          }));
    }
    for (auto& [key, job] : jobs)
        m_prefetched.insert_or_assign(key, job.get());
    m_wanted.clear();
}

SdlPtr<SDL_Texture> SpriteTextures::FromDisk(std::uint64_t key, Vector2Int size) {
    // A picture not kept yet costs no texture nor buffer of its size: a first start would make
    // and throw away one of each for every picture (a phone's background is 8 MB).
    if (!m_disk->Has(key))
        return nullptr;
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(
        m_renderer, SVG_FORMAT, m_readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
        size.x, size.y));
    if (!texture)
        return nullptr;
    bool read = false;
    void* rows = nullptr;
    int pitch = 0;
    if (m_readable && SDL_LockTexture(texture.get(), nullptr, &rows, &pitch) == 0) {
        read = m_disk->Read(key, {size, SVG_FORMAT, rows, pitch}); // straight into the texture
        SDL_UnlockTexture(texture.get());
    } else if (!m_readable) {
        // Left uninitialised: the read fills every byte (zeroing them first took longer than
        // the read in the browser).
        const std::unique_ptr<std::uint8_t[]> buffer(
            new std::uint8_t[static_cast<std::size_t>(size.x) * size.y * 4]);
        read = m_disk->Read(key, {size, SVG_FORMAT, buffer.get(), size.x * 4}) &&
               SDL_UpdateTexture(texture.get(), nullptr, buffer.get(), size.x * 4) == 0;
    }
    if (!read)
        return nullptr;
    return texture;
}

SdlPtr<SDL_Texture> SpriteTextures::MakeTexture(SdlPtr<SDL_Surface> surface, std::uint64_t key) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(m_renderer, surface->format->format,
                          m_readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          surface->w, surface->h));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0)
        texture.reset();
    if (texture && key != 0 && surface->format->format == SVG_FORMAT) {
        // A texture that cannot be read back keeps its surface until the write.
        m_pending.push_back({key, texture.get(), m_readable ? nullptr : std::move(surface)});
    }
    return texture;
}

std::optional<SpriteTextures::Entry> SpriteTextures::Load(const SpriteAsset& sprite,
                                                          const Raster& raster) {
    Entry entry;
    const bool cached = m_disk && raster.region.width > 0; // a framed SVG rendering
    const std::uint64_t key = cached ? KeyOf(SourceOf(sprite.file), raster) : 0;
    if (cached)
        entry.texture = FromDisk(key, raster.pixels);
    if (entry.texture) {
        entry.size = raster.pixels;
    } else {
        std::string why;
        SdlPtr<SDL_Surface> surface;
        if (!sprite.placeholder && m_collecting) {
            m_wanted.try_emplace({sprite.file, raster}, sprite);
            return std::nullopt;
        }
        if (!sprite.placeholder)
            surface = Rendered(sprite, raster, why);
        const bool placeholder = surface == nullptr;
        if (placeholder) {
            // A picture that cannot be read shows as a chequered stand-in, so the rest of the
            // screen draws and the hole is plain to see. The store has named the missing ones.
            if (!sprite.placeholder)
                Log::Warning("Could not load the picture " + sprite.path + " (" + sprite.file +
                             "): " + why + "; a placeholder stands in");
            surface = PlaceholderPicture();
            if (!surface)
                return Entry{};
        }
        entry.size = {surface->w, surface->h};
        const bool asAsked = !placeholder && entry.size == raster.pixels;
        entry.texture = MakeTexture(std::move(surface), asAsked ? key : 0);
        if (!entry.texture) {
            Log::Warning("Could not make a texture of " + sprite.file + ": " + SDL_GetError());
            return Entry{};
        }
        if (placeholder) // crisp squares, not a blur
            SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeNearest);
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    return entry;
}

SpriteTextures::Picture SpriteTextures::Use(const SpriteAsset& sprite, const Raster& raster) {
    auto [it, fresh] = m_entries.try_emplace({sprite.file, raster});
    if (fresh) {
        std::optional<Entry> loaded = Load(sprite, raster);
        if (!loaded) { // to be rendered by Prefetch
            m_entries.erase(it);
            return {};
        }
        it->second = std::move(*loaded); // a failure stays cached as an empty entry
    }
    Entry& entry = it->second;
    entry.lastUsed = m_frame;
    Picture picture;
    picture.texture = entry.texture.get();
    picture.size = entry.size;
    picture.source = Whole(entry.size);
    return picture;
}

SpriteTextures::Picture SpriteTextures::Get(const SpriteAsset& sprite, float scale) {
    Raster raster; // a raster picture: at its own size
    if (IsSvg(sprite.file) && sprite.width > 0 && sprite.height > 0) {
        // Never past the largest texture: a picture blown up beyond it is drawn stretched.
        const float largest = MAX_SIDE / std::max(sprite.width, sprite.height);
        const float stepped = StepScale(std::min(ScaleStep(scale), ScaleStep(largest) - 1));
        raster.pixels = {std::max(1, static_cast<int>(std::ceil(sprite.width * stepped))),
                         std::max(1, static_cast<int>(std::ceil(sprite.height * stepped)))};
        if (SourceOf(sprite.file).framable)
            raster.region = {0, 0, sprite.width, sprite.height};
    }
    Picture picture = Use(sprite, raster);
    if (!picture.texture)
        return picture;
    const float natW = sprite.width > 0 ? sprite.width : static_cast<float>(picture.size.x);
    const float natH = sprite.height > 0 ? sprite.height : static_cast<float>(picture.size.y);
    const float sx = picture.size.x / natW, sy = picture.size.y / natH;
    if (sprite.rectWidth > 0 && sprite.rectHeight > 0) {
        // The sub-rectangle counts from the bottom-left; textures from the top-left.
        picture.source = {sprite.rectX * sx, (natH - sprite.rectY - sprite.rectHeight) * sy,
                          sprite.rectWidth * sx, sprite.rectHeight * sy};
    }
    return picture;
}

SpriteTextures::Picture SpriteTextures::Get(const SpriteAsset& sprite, const SDL_FRect& dest,
                                            Vector2Int screen, bool upright) {
    const render::PictureRegion part = PartOf(sprite);
    if (!IsSvg(sprite.file) || part.width <= 0 || part.height <= 0 || dest.w <= 0 || dest.h <= 0) {
        Picture picture = Get(sprite, 1.0f);
        picture.dest = dest;
        return picture;
    }
    const float sx = dest.w / part.width, sy = dest.h / part.height;
    Source& source = SourceOf(sprite.file);
    if (source.framable && upright && (dest.w > screen.x || dest.h > screen.y)) {
        // Larger than the screen: only the part on screen, pixel for pixel.
        const int x0 = std::max(0, static_cast<int>(std::floor(dest.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(dest.y)));
        const int x1 = std::min(screen.x, static_cast<int>(std::ceil(dest.x + dest.w)));
        const int y1 = std::min(screen.y, static_cast<int>(std::ceil(dest.y + dest.h)));
        if (x1 <= x0 || y1 <= y0)
            return {};
        const Raster seen{{x1 - x0, y1 - y0},
                          {part.x + (x0 - dest.x) / sx, part.y + (y0 - dest.y) / sy, (x1 - x0) / sx,
                           (y1 - y0) / sy}};
        if (Steady(source, seen)) {
            Picture picture = Use(sprite, seen);
            picture.dest = Whole(seen.pixels);
            picture.dest.x = static_cast<float>(x0);
            picture.dest.y = static_cast<float>(y0);
            return picture;
        }
    } else if (source.framable) {
        const Vector2Int pixels{static_cast<int>(std::lround(dest.w)),
                                static_cast<int>(std::lround(dest.h))};
        // Asked by the size on screen, so a picture that only moves stays as it is.
        const Raster asked{{}, {0, 0, dest.w, dest.h}};
        if (pixels.x * pixels.y >= MIN_EXACT_AREA && Steady(source, asked)) {
            Picture picture = Use(sprite, {pixels, part});
            picture.dest = Whole(pixels);
            picture.dest.x = std::round(dest.x);
            picture.dest.y = std::round(dest.y);
            return picture;
        }
    }
    Picture picture = Get(sprite, std::max(sx, sy));
    picture.dest = dest;
    return picture;
}

std::vector<Vector2Int> SpriteTextures::SizesOf(const std::string& file) const {
    std::vector<Vector2Int> sizes;
    for (const auto& [key, entry] : m_entries)
        if (key.first == file)
            sizes.push_back(entry.size);
    return sizes;
}

void SpriteTextures::WritePending() {
    for (Pending& p : m_pending) {
        if (p.surface) {
            m_disk->Write(
                p.key,
                {{p.surface->w, p.surface->h}, SVG_FORMAT, p.surface->pixels, p.surface->pitch});
            continue;
        }
        void* rows = nullptr;
        int pitch = 0;
        int w = 0, h = 0;
        if (SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h) == 0 &&
            SDL_LockTexture(p.texture, nullptr, &rows, &pitch) == 0) {
            m_disk->Write(p.key, {{w, h}, SVG_FORMAT, rows, pitch});
            SDL_UnlockTexture(p.texture);
        }
    }
    m_pending.clear();
}

void SpriteTextures::EndFrame(long maxIdleFrames) {
    m_prefetched.clear();              // what the frame did not take after all
    std::map<std::string, bool> drawn; // files drawn in this frame
    for (const auto& [key, entry] : m_entries)
        drawn[key.first] = drawn[key.first] || entry.lastUsed == m_frame;
    if (m_disk)
        maxIdleFrames = std::min(maxIdleFrames, CACHED_IDLE_FRAMES);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const long idle = m_frame - it->second.lastUsed;
        if (idle > maxIdleFrames || (idle > SUPERSEDED_FRAMES && drawn[it->first.first])) {
            DropPending(it->second.texture.get());
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [file, source] : m_sources) {
        source.last = std::move(source.now);
        source.now.clear();
    }
    ++m_frame;
}

} // namespace platform::sdl
