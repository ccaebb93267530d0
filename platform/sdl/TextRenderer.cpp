#include "platform/sdl/TextRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/TextScript.h"
#include "platform/text/LineBreaks.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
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

constexpr float LINE_SPACING = 1.3f; // of the font's pixel size
constexpr float SMALLEST_FIT = 0.7f; // of the label's own size, for a text that must fit

// Every line of a label is one step below the last, the same step in every language: fonts
// that carry tall marks (Arabic) would otherwise space their lines far wider than the others.
int LineStep(int pixels) {
    return static_cast<int>(std::lround(pixels * LINE_SPACING));
}

} // namespace

void TextRenderer::Clear() {
    m_cache.clear();
}

TTF_Font* TextRenderer::Open(const render::FontFace& face) {
    auto [it, fresh] = m_fonts.try_emplace(face);
    if (fresh) {
        it->second.reset(TTF_OpenFontIndex(face.file.c_str(), 16, face.index));
        if (!it->second)
            Log::Warning("Could not open the font " + face.file + ": " + TTF_GetError());
    }
    return it->second.get();
}

std::vector<std::string> TextRenderer::Lines(TTF_Font* font, const TextCommand& command,
                                             const render::TextScript& script,
                                             int wrapWidth) const {
    const auto shaped = [&script](std::string_view line) {
        return script.rightToLeft
                   ? render::EncodeUtf8(render::PrepareRightToLeft(render::DecodeUtf8(line)))
                   : std::string(line);
    };
    std::vector<std::string> lines;
    if (command.wrap) {
        const auto width = [font, &shaped](std::string_view line) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, shaped(line).c_str(), &w, &h);
            return static_cast<float>(w);
        };
        lines = BreakLines(command.text, script.language, static_cast<float>(wrapWidth), width);
    } else {
        lines = BreakLines(command.text, script.language, INFINITY,
                           [](std::string_view) { return 0.0f; });
    }
    for (std::string& line : lines)
        line = shaped(line);
    return lines;
}

TextRenderer::Label TextRenderer::Render(const TextCommand& command, int pixels, int wrapWidth,
                                         int roomHeight) {
    ++m_renders;
    const render::TextScript script = render::TextScript::Detect(command.text);
    const std::u32string letters = render::DecodeUtf8(command.text);
    const render::FontFace face = m_finder.Find(command.font, script.language, letters);
    TTF_Font* font = face.file.empty() ? nullptr : Open(face);
    if (!font)
        return {};
    TTF_SetFontScriptName(font, script.iso15924);
    TTF_SetFontDirection(font, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontSize(font, pixels);
    std::vector<std::string> lines = Lines(font, command, script, wrapWidth);
    // A text that takes more lines than its rectangle holds is set smaller, so that a longer
    // translation stays inside its popup.
    const int smallest = static_cast<int>(std::ceil(pixels * SMALLEST_FIT));
    while (lines.size() > 1 && LineStep(pixels) * static_cast<int>(lines.size()) > roomHeight &&
           pixels > smallest) {
        pixels = std::max(smallest, pixels - std::max(1, pixels / 12));
        TTF_SetFontSize(font, pixels);
        lines = Lines(font, command, script, wrapWidth);
    }

    const SDL_Color white{255, 255, 255, 255};
    std::vector<SdlPtr<SDL_Surface>> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SdlPtr<SDL_Surface> surface(
            line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), white));
        if (!line.empty() && !surface)
            Log::Warning("Could not render the text \"" + command.text + "\": " + TTF_GetError());
        width = std::max(width, surface ? surface->w : 0);
        rendered.push_back(std::move(surface));
    }
    // A line's picture may stand taller than the font's height (marks above and below).
    const int step = LineStep(pixels);
    int total = 0;
    for (std::size_t i = 0; i < rendered.size(); ++i)
        total = std::max(total, step * static_cast<int>(i) +
                                    (rendered[i] ? rendered[i]->h : TTF_FontHeight(font)));
    Label label;
    if (width > 0 && total > 0)
        label = Stack(rendered, command.horizontal, width, total, step);
    return label;
}

// The lines drawn one under the other into one texture. The sheet is white and see-through
// where nothing is drawn, so that blending white letters onto it keeps their edges white.
TextRenderer::Label TextRenderer::Stack(std::span<const SdlPtr<SDL_Surface>> lines, TextAlign align,
                                        int width, int height, int step) {
    const SdlPtr<SDL_Surface> sheet(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet)
        return {};
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 0));
    int y = 0;
    for (const SdlPtr<SDL_Surface>& line : lines) {
        if (line) {
            SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
            SDL_Rect to{
                static_cast<int>(std::lround(Place(align, 0, float(width), float(line->w)))), y,
                line->w, line->h};
            SDL_BlitSurface(line.get(), nullptr, sheet.get(), &to);
        }
        y += step;
    }
    Label label;
    label.texture.reset(SDL_CreateTextureFromSurface(m_renderer, sheet.get()));
    label.width = width;
    label.height = height;
    if (label.texture)
        SDL_SetTextureBlendMode(label.texture.get(), SDL_BLENDMODE_BLEND);
    return label;
}

TextRenderer::Label* TextRenderer::Find(const TextCommand& command) {
    const int pixels = static_cast<int>(std::lround(command.fontPixels));
    if (command.text.empty() || pixels <= 0)
        return nullptr;
    // Without wrapping the width does not change the picture: keep one entry whatever it is.
    const int wrapWidth =
        command.wrap ? std::max(1, static_cast<int>(std::floor(command.dest.width))) : 0;
    const int roomHeight = command.wrap ? static_cast<int>(std::floor(command.dest.height)) : 0;
    Key key{command.text,
            command.font.family,
            command.font.bold,
            pixels,
            wrapWidth,
            roomHeight,
            static_cast<int>(command.horizontal)};
    auto [it, fresh] = m_cache.try_emplace(std::move(key));
    if (fresh)
        it->second = Render(command, pixels, wrapWidth, roomHeight);
    Label& label = it->second;
    label.lastUsed = m_frame;
    return label.texture ? &label : nullptr;
}

Rect TextRenderer::Placed(const TextCommand& command, const Label& label) {
    const float w = static_cast<float>(label.width), h = static_cast<float>(label.height);
    return {std::round(Place(command.horizontal, command.dest.x, command.dest.width, w)),
            std::round(Place(command.vertical, command.dest.y, command.dest.height, h)), w, h};
}

Rect TextRenderer::Bounds(const TextCommand& command) {
    const Label* label = Find(command);
    return label ? Placed(command, *label) : Rect{};
}

void TextRenderer::Draw(const TextCommand& command) {
    if (command.color.a <= 0)
        return;
    Label* label = Find(command);
    if (!label)
        return;
    SDL_Texture* texture = label->texture.get();
    SDL_SetTextureColorMod(texture, Byte(command.color.r), Byte(command.color.g),
                           Byte(command.color.b));
    SDL_SetTextureAlphaMod(texture, Byte(command.color.a));
    const Rect placed = Placed(command, *label);
    const SDL_FRect to{placed.x, placed.y, placed.width, placed.height};
    SDL_RenderCopyF(m_renderer, texture, nullptr, &to);
}

void TextRenderer::EndFrame(long maxIdleFrames) {
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (m_frame - it->second.lastUsed > maxIdleFrames)
            it = m_cache.erase(it);
        else
            ++it;
    }
    ++m_frame;
}

} // namespace platform::sdl
