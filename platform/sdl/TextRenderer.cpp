#include "platform/sdl/TextRenderer.h"

#include "platform/core/Log.h"
#include "platform/sdl/TextScript.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int WrappedAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Start:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::End:
        return TTF_WRAPPED_ALIGN_RIGHT;
    default:
        return TTF_WRAPPED_ALIGN_CENTER;
    }
}

float Place(TextAlign align, float start, float room, float size) {
    switch (align) {
    case TextAlign::Start:
        return start;
    case TextAlign::End:
        return start + room - size;
    default:
        return start + (room - size) * 0.5f;
    }
}

} // namespace

TextRenderer::~TextRenderer() {
    Clear();
    for (auto& [face, font] : m_fonts)
        TTF_CloseFont(font);
}

void TextRenderer::Clear() {
    for (auto& [key, label] : m_cache)
        if (label.texture)
            SDL_DestroyTexture(label.texture);
    m_cache.clear();
}

TTF_Font* TextRenderer::Open(const FontFace& face) {
    auto [it, fresh] = m_fonts.try_emplace(face, nullptr);
    if (fresh) {
        it->second = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
        if (!it->second)
            Log::Warning("Could not open the font " + face.file + ": " + TTF_GetError());
    }
    return it->second;
}

TextRenderer::Label TextRenderer::Render(const DrawCommand& command, int pixels, int wrapWidth) {
    ++m_renders;
    const TextScript script = TextScript::Detect(command.text);
    const std::u32string letters = DecodeUtf8(command.text);
    const FontFace face = m_finder.Find(command.font, script.language, letters);
    TTF_Font* font = face.file.empty() ? nullptr : Open(face);
    if (!font)
        return {};
    TTF_SetFontSize(font, pixels);
    TTF_SetFontScriptName(font, script.iso15924);
    TTF_SetFontDirection(font, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontWrappedAlign(font, WrappedAlign(command.horizontal));
    const std::string shaped =
        script.rightToLeft ? EncodeUtf8(PrepareRightToLeft(letters)) : command.text;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        (command.wrap || shaped.find('\n') != std::string::npos)
            ? TTF_RenderUTF8_Blended_Wrapped(font, shaped.c_str(), white, wrapWidth)
            : TTF_RenderUTF8_Blended(font, shaped.c_str(), white);
    if (!surface) {
        Log::Warning("Could not render the text \"" + command.text + "\": " + TTF_GetError());
        return {};
    }
    Label label;
    label.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    label.width = surface->w;
    label.height = surface->h;
    SDL_FreeSurface(surface);
    if (label.texture)
        SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    return label;
}

void TextRenderer::Draw(const DrawCommand& command) {
    const int pixels = static_cast<int>(std::lround(command.fontPixels));
    if (command.text.empty() || pixels <= 0 || command.color.a <= 0)
        return;
    // Without wrapping the width does not change the picture: keep one entry whatever it is.
    const int wrapWidth =
        command.wrap ? std::max(1, static_cast<int>(std::floor(command.dest.width))) : 0;
    Key key{command.text, command.font.family, command.font.bold,
            pixels,       wrapWidth,           static_cast<int>(command.horizontal)};
    auto [it, fresh] = m_cache.try_emplace(std::move(key));
    if (fresh)
        it->second = Render(command, pixels, wrapWidth);
    Label& label = it->second;
    label.lastUsed = m_frame;
    if (!label.texture)
        return;
    SDL_SetTextureColorMod(label.texture, Byte(command.color.r), Byte(command.color.g),
                           Byte(command.color.b));
    SDL_SetTextureAlphaMod(label.texture, Byte(command.color.a));
    const float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
    const SDL_FRect to{std::round(Place(command.horizontal, command.dest.x, command.dest.width, w)),
                       std::round(Place(command.vertical, command.dest.y, command.dest.height, h)),
                       w, h};
    SDL_RenderCopyF(m_renderer, label.texture, nullptr, &to);
}

void TextRenderer::EndFrame(long maxIdleFrames) {
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (m_frame - it->second.lastUsed > maxIdleFrames) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = m_cache.erase(it);
        } else {
            ++it;
        }
    }
    ++m_frame;
}

} // namespace platform::sdl
