#include "platform/sdl/SdlScreen.h"

#include "platform/core/Log.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/MeshTiling.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's safe area in CSS pixels, side 0 to 3 from the top clockwise, measured on a hidden
// element padded by env(safe-area-inset-*) (the page asks for viewport-fit=cover).
EM_JS(double, saguaro_safe_area_inset, (int side), {
    var probe = document.getElementById("saguaro-safe-area");
    if (!probe) {
        probe = document.createElement("div");
        probe.id = "saguaro-safe-area";
        probe.style.cssText = "position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;" +
                              "pointer-events:none;padding:env(safe-area-inset-top,0px) " +
                              "env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) " +
                              "env(safe-area-inset-left,0px)";
        document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var sides = [ style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft ];
    return parseFloat(sides[side]) || 0;
});
#endif

namespace platform::sdl {
namespace {

// About ten seconds of drawing at 60 frames per second: a picture of a closed screen is let go, one
// that comes back with the next popup is not rendered again.
constexpr long MAX_IDLE_FRAMES = 600;

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

SDL_Rect ToSdl(const render::PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

SdlPtr<SDL_Renderer> MakeRenderer(SDL_Window* window, bool software) {
    if (software)
        return SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    // The frame clock caps the rate, so no vertical sync: some drivers spin while they wait
    // for it, which would cost the idle menu a whole core.
    if (SdlPtr<SDL_Renderer> r{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)})
        return r;
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                 "): drawing in software");
    return SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

} // namespace

SdlScreen::SdlScreen(const Options& options)
    : m_library(SdlLibrary::Acquire()), m_pixelRatio(options.pixelRatio) {
    const bool software = desktop::UseSoftwareRenderer(options.renderer);
    // Otherwise SDL would still put the software renderer's pixels on screen through OpenGL.
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window.reset(SDL_CreateWindow("Saguaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.window.x), std::max(1, options.window.y),
                                    flags));
    if (!m_window)
        throw std::runtime_error(std::string("No window: ") + SDL_GetError());
    m_renderer = MakeRenderer(m_window.get(), software);
    if (!m_renderer) {
        const std::string reason = SDL_GetError();
        throw std::runtime_error("No renderer: " + reason);
    }
    SDL_SetRenderDrawBlendMode(m_renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(m_renderer.get(), &info) == 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_sprites = std::make_unique<SpriteTextures>(
        m_renderer.get(), options.pictureCache, options.shippedPictures, options.pictureCacheBound);
    m_text = std::make_unique<TextRenderer>(m_renderer.get());
    m_textBounds = [this](const TextCommand& c) { return m_text->Bounds(c); };
}

SdlScreen::~SdlScreen() = default; // the caches, then the renderer, then the window

Vector2Int SdlScreen::ScreenSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer.get(), &w, &h) != 0)
        SDL_GetWindowSize(m_window.get(), &w, &h);
    return {w, h};
}

Vector2 SdlScreen::PixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window.get(), &w, &h);
    const Vector2Int pixels = ScreenSize();
    return {w > 0 ? static_cast<float>(pixels.x) / w : 1.0f,
            h > 0 ? static_cast<float>(pixels.y) / h : 1.0f};
}

EdgeInsets SdlScreen::SafeArea() const {
#ifdef __EMSCRIPTEN__
    const Vector2Int size = ScreenSize();
    if (size != m_safeAreaFor) {
        m_safeAreaFor = size;
        const Vector2 k = PixelsPerPoint();
        m_safeArea = {static_cast<float>(saguaro_safe_area_inset(0)) * k.y,
                      static_cast<float>(saguaro_safe_area_inset(1)) * k.x,
                      static_cast<float>(saguaro_safe_area_inset(2)) * k.y,
                      static_cast<float>(saguaro_safe_area_inset(3)) * k.x};
    }
#endif
    return m_safeArea;
}

bool SdlScreen::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlScreen::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(m_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0)
        Log::Warning(std::string("Could not change full screen: ") + SDL_GetError());
}

void SdlScreen::ContextLost() {
    m_stale = true;
    m_sprites->Clear();
    m_text->Clear();
}

SpriteTextures::Picture SdlScreen::PictureFor(const SpriteCommand& c) {
    if (!c.sprite || c.dest.width <= 0 || c.dest.height <= 0)
        return {};
    const bool upright = c.rotation == 0 && !c.flipHorizontal;
    return m_sprites->Get(*c.sprite, {c.dest.x, c.dest.y, c.dest.width, c.dest.height},
                          m_screenSize, upright);
}

void SdlScreen::Draw(const SpriteCommand& c, const render::PixelRect& area) {
    if (!c.sprite || c.dest.width <= 0 || c.dest.height <= 0 || c.color.a <= 0)
        return;
    const SpriteTextures::Picture picture = PictureFor(c);
    if (!picture.texture)
        return;
    SDL_SetTextureColorMod(picture.texture, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b));
    SDL_SetTextureAlphaMod(picture.texture, Byte(c.color.a));
    const SDL_Rect source{static_cast<int>(std::lround(picture.source.x)),
                          static_cast<int>(std::lround(picture.source.y)),
                          std::max(1, static_cast<int>(std::lround(picture.source.w))),
                          std::max(1, static_cast<int>(std::lround(picture.source.h)))};
    const SDL_FRect& dest = picture.dest;
    if (c.rotation == 0 && !c.flipHorizontal) {
        DrawUpright(picture.texture, source, dest, area);
        return;
    }
    const SDL_FPoint centre{c.pivot.x * dest.w, c.pivot.y * dest.h};
    // SDL turns clockwise on screen; our angles turn counter-clockwise.
    SDL_RenderCopyExF(m_renderer.get(), picture.texture, &source, &dest, -c.rotation, &centre,
                      c.flipHorizontal ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlScreen::DrawUpright(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest,
                            const render::PixelRect& area) {
    // The software renderer scales a picture that reaches past the screen whole, into a
    // picture of its own, before it clips: the background alone would cost a full-size scale
    // every frame. Only the source pixels that land inside `area` are copied instead.
    const float sx = source.w / dest.w, sy = source.h / dest.h;
    const float x0 = std::max(dest.x, static_cast<float>(area.x));
    const float y0 = std::max(dest.y, static_cast<float>(area.y));
    const float x1 = std::min(dest.x + dest.w, static_cast<float>(area.x + area.w));
    const float y1 = std::min(dest.y + dest.h, static_cast<float>(area.y + area.h));
    if (x1 <= x0 || y1 <= y0)
        return;
    // A source pixel to spare on each side: the copy's edges are rounded to whole screen
    // pixels, and the clip trims what reaches past the area.
    const int s0 =
        std::max(source.x, source.x + static_cast<int>(std::floor((x0 - dest.x) * sx)) - 1);
    const int t0 =
        std::max(source.y, source.y + static_cast<int>(std::floor((y0 - dest.y) * sy)) - 1);
    const int s1 = std::min(source.x + source.w,
                            source.x + static_cast<int>(std::ceil((x1 - dest.x) * sx)) + 1);
    const int t1 = std::min(source.y + source.h,
                            source.y + static_cast<int>(std::ceil((y1 - dest.y) * sy)) + 1);
    const SDL_Rect part{s0, t0, std::max(1, s1 - s0), std::max(1, t1 - t0)};
    const SDL_FRect to{dest.x + (s0 - source.x) / sx, dest.y + (t0 - source.y) / sy, part.w / sx,
                       part.h / sy};
    SDL_RenderCopyF(m_renderer.get(), texture, &part, &to);
}

void SdlScreen::Draw(const MeshCommand& c, const render::PixelRect&) {
    if (c.positions.empty() || c.indices.empty() || c.color.a <= 0)
        return;
    const SDL_Color colour = ToSdl(c.color);
    std::vector<SDL_Vertex> vertices;
    if (!c.texture) {
        for (const Vector2& p : c.positions)
            vertices.push_back({{p.x, p.y}, colour, {0, 0}});
        std::vector<int> indices;
        for (int i : c.indices)
            if (i >= 0 && i < static_cast<int>(vertices.size()))
                indices.push_back(i);
        indices.resize(indices.size() / 3 * 3);
        SDL_RenderGeometry(m_renderer.get(), nullptr, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        return;
    }
    const render::TiledMesh tiled = render::TileMesh(c.positions, c.uvs, c.indices);
    if (tiled.indices.empty())
        return;
    // How large one tile appears: the mesh's extent on screen over its extent in tiles.
    Vector2 lo = tiled.positions[0], hi = lo;
    for (const Vector2& p : tiled.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Vector2 uvLo = c.uvs[0], uvHi = uvLo;
    for (const Vector2& uv : c.uvs) {
        uvLo = glm::min(uvLo, uv);
        uvHi = glm::max(uvHi, uv);
    }
    const SpriteAsset& s = *c.texture;
    const float natW = s.rectWidth > 0 ? s.rectWidth : s.width;
    const float tileSpan = std::max(uvHi.x - uvLo.x, 1e-3f);
    const float scale = natW > 0 ? (hi.x - lo.x) / tileSpan / natW : 1.0f;
    const SpriteTextures::Picture picture = m_sprites->Get(s, scale);
    if (!picture.texture)
        return;
    const float tw = static_cast<float>(picture.size.x), th = static_cast<float>(picture.size.y);
    vertices.reserve(tiled.positions.size());
    for (std::size_t i = 0; i < tiled.positions.size(); ++i) {
        const Vector2 p = tiled.positions[i], uv = tiled.uvs[i];
        vertices.push_back({{p.x, p.y},
                            colour,
                            {(picture.source.x + uv.x * picture.source.w) / tw,
                             (picture.source.y + uv.y * picture.source.h) / th}});
    }
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_RenderGeometry(m_renderer.get(), picture.texture, vertices.data(),
                       static_cast<int>(vertices.size()), tiled.indices.data(),
                       static_cast<int>(tiled.indices.size()));
}

void SdlScreen::Draw(const FillCommand& c, const render::PixelRect&) {
    if (c.color.a <= 0 || c.dest.width <= 0 || c.dest.height <= 0)
        return;
    const auto corners = render::TurnedCorners(c.dest, c.rotation, c.pivot);
    const SDL_Color colour = ToSdl(c.color);
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < 4; ++i)
        vertices[i] = {{corners[i].x, corners[i].y}, colour, {0, 0}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer.get(), nullptr, vertices.data(), 4, indices.data(), 6);
}

void SdlScreen::DrawCommandIn(const DrawCommand& c, const render::PixelRect& area) {
    const render::PixelRect clip =
        c.clipped ? render::Intersect(area, render::Covering(c.clip)) : area;
    if (clip.Empty())
        return; // clipped away entirely (an empty clip rectangle would mean "none")
    const SDL_Rect sdlClip = ToSdl(clip);
    SDL_RenderSetClipRect(m_renderer.get(), &sdlClip);
    std::visit([&](const auto& shape) { Draw(shape, clip); }, c.shape);
}

void SdlScreen::Draw(const DrawList& frame) {
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    const SDL_Color clear = ToSdl(frame.clearColor);
    SDL_SetRenderDrawColor(m_renderer.get(), clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(m_renderer.get());
    const render::PixelRect screen{0, 0, frame.screen.x, frame.screen.y};
    for (const DrawCommand& c : frame.commands)
        DrawCommandIn(c, screen);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
}

void SdlScreen::DrawRegion(const DrawList& frame, const std::vector<render::PixelRect>& rects) {
    const SDL_Color clear = ToSdl(frame.clearColor);
    for (const render::PixelRect& area : rects) {
        const SDL_Rect sdlArea = ToSdl(area);
        SDL_RenderSetClipRect(m_renderer.get(), &sdlArea);
        SDL_SetRenderDrawColor(m_renderer.get(), clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(m_renderer.get(), &sdlArea);
        for (const DrawCommand& c : frame.commands)
            if (!render::Intersect(render::CommandBounds(c, m_textBounds), area).Empty())
                DrawCommandIn(c, area);
    }
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
}

void SdlScreen::Present(const DrawList& frame) {
    // The renderings that the frames already on screen needed go to the disk cache now, a
    // frame later, so the write delays neither a frame nor what follows its showing.
    m_sprites->WritePending();
    if (!m_stale && m_presented && frame == m_last) {
        ++m_unchanged;
        return;
    }
    // A software renderer draws straight into the window's pixels, which keep the last frame:
    // only what changed needs drawing and sending to the display. A GPU's back buffer holds
    // nothing dependable after a present, so there every frame is drawn whole.
    m_screenSize = frame.screen;
    render::DirtyRegion region;
    region.whole = m_stale || !m_presented || !m_software;
    if (!region.whole)
        region = render::FindDirtyRegion(m_last, frame, m_textBounds);
    if (region.whole) {
        // A new screen shows many pictures for the first time: they are rendered all at once.
        m_sprites->Prefetch([&] {
            for (const DrawCommand& c : frame.commands)
                if (const auto* sprite = std::get_if<SpriteCommand>(&c.shape);
                    sprite && sprite->color.a > 0)
                    PictureFor(*sprite);
        });
        Draw(frame);
        SDL_RenderPresent(m_renderer.get());
    } else {
        // What stays on screen untouched still counts as drawn, so its textures are kept.
        for (const DrawCommand& c : frame.commands)
            if (const auto* sprite = std::get_if<SpriteCommand>(&c.shape))
                PictureFor(*sprite);
        DrawRegion(frame, region.rects);
        SDL_RenderFlush(m_renderer.get());
        std::vector<SDL_Rect> shown;
        for (const render::PixelRect& r : region.rects)
            shown.push_back(ToSdl(r));
        SDL_UpdateWindowSurfaceRects(m_window.get(), shown.data(), static_cast<int>(shown.size()));
        ++m_partial;
    }
    ++m_drawn;
    m_last = frame;
    m_presented = true;
    m_stale = false;
    // The caches age by frames drawn, so a long idle spell keeps what is on screen.
    m_sprites->EndFrame(MAX_IDLE_FRAMES);
    m_text->EndFrame(MAX_IDLE_FRAMES);
    m_unchanged = 0;
}

bool SdlScreen::SaveScreenshot(const std::filesystem::path& file) {
    if (!m_presented) {
        Log::Error("No screenshot of " + file.string() + ": no frame has been shown yet");
        return false;
    }
    // A GPU's back buffer holds nothing dependable once presented: draw the frame again
    // (every texture is still cached) and read that. The software renderer's pixels are the
    // window's, exactly as shown.
    if (!m_software)
        Draw(m_last);
    const Vector2Int size = ScreenSize();
    const SdlPtr<SDL_Surface> shot(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) {
        Log::Error("No screenshot of " + file.string() + ": " + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0;
    std::string reason = ok ? "" : SDL_GetError();
    if (ok && IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
        ok = false;
        reason = IMG_GetError();
    }
    if (!ok)
        Log::Error("No screenshot of " + file.string() + ": " + reason);
    return ok;
}

} // namespace platform::sdl
