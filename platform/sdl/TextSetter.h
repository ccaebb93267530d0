#pragma once
// A label's text set as the player sees it: the font found for its letters, the size and the
// lines it fits its box with (platform/text/TextFit.h), shaped by HarfBuzz through SDL_ttf and
// rendered in white onto one sheet, the lines one even step apart. The renderer makes its
// textures from these sheets, and the `layout` of a scripted run measures the very same ones,
// so what a check reads is what the screen shows. Needs SDL_ttf only, no window.
#include "platform/DrawList.h"
#include "platform/render/FontFinder.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/text/TextFit.h"

#include <map>
#include <memory>

namespace platform::sdl {

class TextSetter {
public:
    TextSetter();
    ~TextSetter();
    TextSetter(const TextSetter&) = delete;
    TextSetter& operator=(const TextSetter&) = delete;

    struct SetText {
        SdlPtr<SDL_Surface> sheet; // white on see-through; none when the label draws nothing
        FittedText fitted;         // the size and the lines it was set with
    };
    SetText Set(const TextCommand& command);

    // Where a sheet of `width` × `height` stands in the command's box, in pixels.
    static Rect Placed(const TextCommand& command, int width, int height);
    // The box the drawn (not see-through) pixels of a sheet cover, in sheet pixels.
    static Rect Ink(const SDL_Surface& sheet);

private:
    TTF_Font* Open(const render::FontFace& face);

    std::shared_ptr<void> m_ttf; // SDL_ttf stays up while the fonts are open: it goes last
    render::FontFinder m_finder;
    std::map<render::FontFace, SdlPtr<TTF_Font>> m_fonts; // none: the face could not be opened
};

} // namespace platform::sdl
