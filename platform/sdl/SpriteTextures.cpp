#include "platform/sdl/SpriteTextures.h"

#include "platform/core/Log.h"

#include "platform/sdl/PictureDecoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace platform::sdl {
namespace {

constexpr int RASTER = 1 << 30;  // the step of a picture loaded at its own size
constexpr float MAX_SIDE = 4096; // the largest texture side we ask any renderer for

bool IsSvg(const std::string& file) {
    const auto dot = file.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = file.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "svg";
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

SpriteTextures::~SpriteTextures() {
    Clear();
}

void SpriteTextures::Clear() {
    for (auto& [key, entry] : m_entries)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    m_entries.clear();
}

SpriteTextures::Entry SpriteTextures::Load(const SpriteAsset& sprite, int step) {
    int w = 0, h = 0;
    if (step != RASTER) {
        const float scale = StepScale(step);
        w = std::max(1, static_cast<int>(std::ceil(sprite.width * scale)));
        h = std::max(1, static_cast<int>(std::ceil(sprite.height * scale)));
    }
    std::ifstream in(sprite.file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string why = "cannot read the file";
    SDL_Surface* surface = in ? DecodePicture(bytes, w, h, why) : nullptr;
    const bool placeholder = surface == nullptr;
    if (placeholder) {
        // A picture that cannot be read shows as a chequered stand-in, so the rest of the
        // screen draws and the hole is plain to see.
        Log::Warning("Could not load the picture " + sprite.path + " (" + sprite.file +
                     "): " + why + "; a placeholder stands in");
        surface = PlaceholderPicture();
        if (!surface)
            return {};
    }
    Entry entry;
    entry.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    entry.size = {surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        Log::Warning("Could not make a texture of " + sprite.file + ": " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    if (placeholder) // crisp squares, not a blur
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
    return entry;
}

SpriteTextures::Picture SpriteTextures::Get(const SpriteAsset& sprite, float scale) {
    int step = RASTER;
    if (IsSvg(sprite.file) && sprite.width > 0 && sprite.height > 0) {
        // Never past the largest texture: a picture blown up beyond it is drawn stretched.
        const float largest = MAX_SIDE / std::max(sprite.width, sprite.height);
        step = std::min(ScaleStep(scale), ScaleStep(largest) - 1);
    }
    auto [it, fresh] = m_entries.try_emplace({sprite.file, step});
    if (fresh)
        it->second = Load(sprite, step); // a failure stays cached as an empty entry
    Entry& entry = it->second;
    entry.lastUsed = m_frame;
    Picture picture;
    picture.texture = entry.texture;
    picture.size = entry.size;
    if (!entry.texture)
        return picture;
    const float natW = sprite.width > 0 ? sprite.width : static_cast<float>(entry.size.x);
    const float natH = sprite.height > 0 ? sprite.height : static_cast<float>(entry.size.y);
    const float sx = entry.size.x / natW, sy = entry.size.y / natH;
    if (sprite.rectWidth > 0 && sprite.rectHeight > 0) {
        // The sub-rectangle counts from the bottom-left; textures from the top-left.
        picture.source = {sprite.rectX * sx, (natH - sprite.rectY - sprite.rectHeight) * sy,
                          sprite.rectWidth * sx, sprite.rectHeight * sy};
    } else {
        picture.source = {0, 0, static_cast<float>(entry.size.x), static_cast<float>(entry.size.y)};
    }
    return picture;
}

void SpriteTextures::EndFrame(long maxIdleFrames) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsed > maxIdleFrames) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    ++m_frame;
}

} // namespace platform::sdl
