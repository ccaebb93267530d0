#pragma once
// Labels as the text setter sets them (platform/sdl/TextSetter.h: fitted to their box, shaped,
// in white). A label is rendered once and kept as a texture keyed by what changes its shape
// (text, font, pixel size, floor, box and alignment); its colour is applied when it is drawn,
// so a steady frame renders nothing and a fading label does not fill the cache.
#include "platform/DrawList.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/TextSetter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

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
    // Text, family, bold, pixel size, floor, box width, box height, wrap, alignment.
    using Key = std::tuple<std::string, std::string, bool, int, int, int, int, bool, int>;
    Label Render(const TextCommand& command);
    // The cached label for the command, rendered on first use; nullptr for no text.
    Label* Find(const TextCommand& command);

    std::shared_ptr<SdlLibrary> m_library; // held first, so it goes last
    SDL_Renderer* m_renderer;              // borrowed
    TextSetter m_setter;
    std::map<Key, Label> m_cache;
    long m_renders = 0;
    long m_frame = 0;
};

} // namespace platform::sdl
