/*
 * Turns a text command into one white sheet. Set detects the script, finds and opens a face, lets
 * FitText choose the size and the line breaks by measuring with that same font, then renders the
 * lines and stacks them. The opened fonts are kept between calls and carry their size, script and
 * direction with them, so each Set that gets a font puts its own values in before measuring.
 * Placed and Ink serve the finished sheet: one positions it in the command's box, the other finds
 * its drawn pixels.
 */
#include "platform/sdl/TextSetter.h"

#include "platform/core/Log.h"
#include "platform/render/TextScript.h"
#include "platform/text/LineBreaks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::sdl {
namespace {

// Without a floor of its own a label may shrink to this share of its size.
constexpr float UNSET_FLOOR = 0.7f;

// With start 10, room 100 and size 40, End gives 70 and the centre 40. When size exceeds room the
// offset turns negative, so a centred item spills equally on both sides.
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

// SDL_ttf counts its starts: each setter holds one, given back when the last font is closed.
std::shared_ptr<void> StartTtf() {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    // A shared_ptr runs its deleter even when it holds a null pointer, so TTF_Quit is still
    // called; a unique_ptr would skip it.
    return {nullptr, [](void*) { TTF_Quit(); }};
}

} // namespace

TextSetter::TextSetter() : m_ttf(StartTtf()) {}

TextSetter::~TextSetter() = default; // the fonts, then the finder, then SDL_ttf's share

TTF_Font* TextSetter::Open(const render::FontFace& face) {
    // A face that fails to open keeps its null entry, so it is tried and logged once per setter.
    // The size 16 is provisional: Set chooses the real one.
    auto [it, fresh] = m_fonts.try_emplace(face);
    if (fresh) {
        it->second.reset(TTF_OpenFontIndex(face.file.c_str(), 16, face.index));
        if (!it->second)
            Log::Warning("Could not open the font " + face.file + ": " + TTF_GetError());
    }
    return it->second.get();
}

TextSetter::SetText TextSetter::Set(const TextCommand& command) {
    const int pixels = static_cast<int>(std::lround(command.fontPixels));
    if (command.text.empty() || pixels <= 0)
        return {};
    const render::TextScript script = render::TextScript::Detect(command.text);
    const render::FontFace face =
        m_finder.Find(command.font, script.language, render::DecodeUtf8(command.text));
    TTF_Font* font = face.file.empty() ? nullptr : Open(face);
    if (!font)
        return {};
    // Both calls are needed for left-to-right text as well, since the font may still hold the
    // settings of an earlier label.
    TTF_SetFontScriptName(font, script.iso15924);
    TTF_SetFontDirection(font, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    // SDL_ttf shapes a whole line in one direction: right-to-left lines get their runs turned.
    const auto shaped = [&script](std::string_view line) {
        return script.rightToLeft
                   ? render::EncodeUtf8(render::PrepareRightToLeft(render::DecodeUtf8(line)))
                   : std::string(line);
    };
    // No real size equals -1, so the first setSize always reaches the font, whose size was left by
    // an earlier call.
    int sized = -1;
    const auto setSize = [&](int px) {
        if (px != sized)
            TTF_SetFontSize(font, px);
        sized = px;
    };
    // Measures the shaped string, the same one rendered below, so the fit is judged on what is
    // drawn.
    const auto width = [&](std::string_view line, int px) {
        setSize(px);
        int w = 0, h = 0;
        TTF_SizeUTF8(font, shaped(line).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    TextBox box;
    box.width = command.dest.width;
    box.height = command.dest.height;
    box.pixels = pixels;
    // Rounded up: 15 pixels without a minimum give 10.5, so a floor of 11.
    box.floor = command.minPixels > 0 ? static_cast<int>(std::lround(command.minPixels))
                                      : static_cast<int>(std::ceil(pixels * UNSET_FLOOR));
    box.wrap = command.wrap;
    const auto height = [&](int px) {
        setSize(px);
        return static_cast<float>(TTF_FontHeight(font));
    };
    FittedText fitted = FitText(command.text, script.language, box, width, height);
    // The fit may have measured other sizes after the chosen one, so the font is set back before
    // rendering.
    setSize(fitted.pixels);

    const SDL_Color white{255, 255, 255, 255};
    std::vector<SdlPtr<SDL_Surface>> lines;
    int sheetWidth = 0;
    for (const std::string& line : fitted.lines) {
        // An empty line keeps a null place in the list, so it still takes up its step.
        SdlPtr<SDL_Surface> surface(
            line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, shaped(line).c_str(), white));
        if (!line.empty() && !surface)
            Log::Warning("Could not render the text \"" + command.text + "\": " + TTF_GetError());
        sheetWidth = std::max(sheetWidth, surface ? surface->w : 0);
        lines.push_back(std::move(surface));
    }
    // A line's picture may stand taller than the font's height (marks above and below).
    const int step = LineStep(fitted.pixels);
    int sheetHeight = 0;
    // Takes the lowest reach of all lines: with a step of 20 and pictures 24 and 26 high, the
    // sheet is 46 high, not 40.
    for (std::size_t i = 0; i < lines.size(); ++i)
        sheetHeight = std::max(sheetHeight, step * static_cast<int>(i) +
                                                (lines[i] ? lines[i]->h : TTF_FontHeight(font)));
    if (sheetWidth <= 0 || sheetHeight <= 0)
        return {};
    // White and see-through where nothing is drawn, so that blending white letters onto it
    // keeps their edges white.
    SdlPtr<SDL_Surface> sheet(
        SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, sheetHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet)
        return {};
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 0));
    int y = 0;
    for (const SdlPtr<SDL_Surface>& line : lines) {
        if (line) {
            // A picture taller than the step overlaps the next line's; blending keeps the letters
            // already there, where a plain copy would overwrite them with see-through pixels.
            SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
            // Aligned against the widest line, not the box: a 60 pixel line on a 100 pixel sheet
            // starts at 20 when centred.
            SDL_Rect to{static_cast<int>(std::lround(
                            Place(command.horizontal, 0, float(sheetWidth), float(line->w)))),
                        y, line->w, line->h};
            SDL_BlitSurface(line.get(), nullptr, sheet.get(), &to);
        }
        y += step;
    }
    return {std::move(sheet), std::move(fitted)};
}

Rect TextSetter::Placed(const TextCommand& command, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Rounded so that the sheet's pixels fall on whole screen pixels: x 10.3, box width 100 and
    // sheet width 41 give 39.8, so 40.
    return {std::round(Place(command.horizontal, command.dest.x, command.dest.width, w)),
            std::round(Place(command.vertical, command.dest.y, command.dest.height, h)), w, h};
}

Rect TextSetter::Ink(const SDL_Surface& sheet) {
    // The sheet is ARGB8888 (made above): alpha is the top byte of each pixel.
    int x0 = sheet.w, y0 = sheet.h, x1 = -1, y1 = -1;
    for (int y = 0; y < sheet.h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found before the cast to
        // 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sheet.pixels) +
                                                          y * sheet.pitch);
        for (int x = 0; x < sheet.w; ++x) {
            if ((row[x] >> 24) == 0)
                continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // Still -1 when no pixel had any alpha: the box is then empty.
    if (x1 < 0)
        return {};
    // Both edges are inclusive, hence the 1: columns 3 to 7 are 5 wide.
    return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
}

} // namespace platform::sdl
