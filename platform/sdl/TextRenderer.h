#pragma once
// Labels through SDL_ttf with HarfBuzz shaping; lines break by the language's rules
// (platform/text/LineBreaks.h) and stand at one even step; a wrapping text with more lines than its
// rectangle holds is set smaller, to 70 % at most. A label is rendered once, in white, and kept
// as a texture keyed by what changes its shape (text, font, pixel size, wrap width, room height and
// alignment); its colour is applied when it is drawn, so a steady frame renders nothing and a
// fading label does not fill the cache.
#include "platform/DrawList.h"
#include "platform/render/FontFinder.h"
#include "platform/render/TextScript.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace platform::sdl {

class TextRenderer {
public:
    // The renderer must outlive the text renderer.
    explicit TextRenderer(SDL_Renderer* renderer)
        : m_library(SdlLibrary::Acquire()), m_renderer(renderer) {}

    // Draws a Text command inside its rectangle (the clip is the caller's).
    void Draw(const TextCommand& command);
    // Where Draw puts the command's label, in pixels (rendering the label if it is new).
    Rect Bounds(const TextCommand& command);

    void EndFrame(long maxIdleFrames);
    void Clear(); // the drawing context was lost
    std::size_t CacheSize() const { return m_cache.size(); }
    long Renders() const { return m_renders; } // labels rendered since the start

private:
    struct Label {
        SdlPtr<SDL_Texture> texture; // none when the text rendered nothing
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    // Text, family, bold, pixel size, wrap width, room height, alignment.
    using Key = std::tuple<std::string, std::string, bool, int, int, int, int>;
    Label Render(const TextCommand& command, int pixels, int wrapWidth, int roomHeight);
    // The cached label for the command, rendered on first use; nullptr for no text.
    Label* Find(const TextCommand& command);
    static Rect Placed(const TextCommand& command, const Label& label);
    // The lines to draw, broken by the language's rules and ready for the shaper.
    std::vector<std::string> Lines(TTF_Font* font, const TextCommand& command,
                                   const render::TextScript& script, int wrapWidth) const;
    Label Stack(std::span<const SdlPtr<SDL_Surface>> lines, TextAlign align, int width, int height,
                int step);
    TTF_Font* Open(const render::FontFace& face);

    // SDL_ttf stays up while the fonts are open: the share is held first, so it goes last.
    std::shared_ptr<SdlLibrary> m_library;
    SDL_Renderer* m_renderer; // borrowed
    render::FontFinder m_finder;
    std::map<render::FontFace, SdlPtr<TTF_Font>> m_fonts; // none: the face could not be opened
    std::map<Key, Label> m_cache;
    long m_renders = 0;
    long m_frame = 0;
};

} // namespace platform::sdl
