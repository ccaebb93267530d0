/*
 * Draws text commands from a cache of white textures. Draw and Bounds both go through Find, which
 * builds the key, renders on a miss and stamps the entry with the current frame number. Placement
 * is worked out anew on each call, so position and vertical alignment stay out of the key.
 * EndFrame compares those stamps with the frame number, drops idle entries and then advances it,
 * so it belongs after the frame's draws.
 */
#include "platform/sdl/TextRenderer.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// Clamped before the cast, so 1.2 gives 255 instead of wrapping; 0.5 gives 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void TextRenderer::Clear() {
    m_cache.clear();
}

TextRenderer::Label TextRenderer::Render(const TextCommand& command) {
    ++m_renders;
    const SdlPtr<SDL_Surface> sheet = m_setter.Set(command).sheet;
    Label label;
    // Find keeps this empty label too, so text that yields no sheet is not set again every frame.
    if (!sheet)
        return label;
    label.texture.reset(SDL_CreateTextureFromSurface(m_renderer, sheet.get()));
    label.width = sheet->w;
    label.height = sheet->h;
    if (label.texture)
        SDL_SetTextureBlendMode(label.texture.get(), SDL_BLENDMODE_BLEND);
    return label;
}

TextRenderer::Label* TextRenderer::Find(const TextCommand& command) {
    const int pixels = static_cast<int>(std::lround(command.fontPixels));
    if (command.text.empty() || pixels <= 0)
        return nullptr;
    // The box's size in whole pixels: a label that moves by a fraction keeps its picture.
    Key key{command.text,
            command.font.family,
            command.font.bold,
            pixels,
            static_cast<int>(std::lround(command.minPixels)),
            static_cast<int>(std::floor(command.dest.width)),
            static_cast<int>(std::floor(command.dest.height)),
            command.wrap,
            static_cast<int>(command.horizontal)};
    auto [it, fresh] = m_cache.try_emplace(std::move(key));
    if (fresh)
        it->second = Render(command);
    Label& label = it->second;
    label.lastUsed = m_frame;
    return label.texture ? &label : nullptr;
}

Rect TextRenderer::Bounds(const TextCommand& command) {
    const Label* label = Find(command);
    return label ? TextSetter::Placed(command, label->width, label->height) : Rect{};
}

void TextRenderer::Draw(const TextCommand& command) {
    // Leaves before Find: an invisible label is neither rendered nor marked as used, so it can age
    // out.
    if (command.color.a <= 0)
        return;
    Label* label = Find(command);
    if (!label)
        return;
    SDL_Texture* texture = label->texture.get();
    SDL_SetTextureColorMod(texture, Byte(command.color.r), Byte(command.color.g),
                           Byte(command.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(command.color.a));
    const Rect placed = TextSetter::Placed(command, label->width, label->height);
    const SDL_FRect to{placed.x, placed.y, placed.width, placed.height};
    SDL_RenderCopyF(m_renderer, texture, nullptr, &to);
}

void TextRenderer::EndFrame(long maxIdleFrames) {
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        // With a limit of 2, a label last used in frame 5 survives the ends of frames 6 and 7 and
        // goes at the end of 8.
        if (m_frame - it->second.lastUsed > maxIdleFrames)
            it = m_cache.erase(it);
        else
            ++it;
    }
    ++m_frame;
}

} // namespace platform::sdl
