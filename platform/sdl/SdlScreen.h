#pragma once
// The window and its renderer, the engine's video facility: draws a frame's draw list at the
// drawable's full resolution (high-DPI screens get all their pixels) and keeps the last frame for
// screenshots.
#include "platform/DrawList.h"
#include "platform/Video.h"
#include "platform/render/DirtyRegion.h"
#include "platform/sdl/Options.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextRenderer.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace platform::sdl {

class SdlScreen : public Video {
public:
    // Opens the window (throws std::runtime_error when SDL cannot).
    explicit SdlScreen(const Options& options);
    ~SdlScreen() override;
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    // The drawable in pixels; the window's size in points times the display's density.
    Vector2Int ScreenSize() const override;
    // Screen pixels per window point (mouse positions arrive in points).
    Vector2 PixelsPerPoint() const;
    float PixelRatio() const override {
        return m_pixelRatio > 0 ? m_pixelRatio : PixelsPerPoint().y;
    }
    // In the browser, the page's env(safe-area-inset-*), read again when the screen's size
    // changes (a phone turned); none on the desktop.
    EdgeInsets SafeArea() const override;

    // Draws the frame and shows it. A frame exactly like the one on screen is not drawn
    // again: an idle menu then costs next to nothing, even on a software renderer. On a
    // software renderer only what changed is drawn and sent to the display.
    void Present(const DrawList& frame) override;
    // The window's contents were lost or resized (exposed, restored): draw the next frame.
    void Invalidate() { m_stale = true; }
    long FramesDrawn() const { return m_drawn; }
    // Of those, how many drew only what changed.
    long PartialFrames() const { return m_partial; }
    // How many presents in a row found the frame already on screen.
    long UnchangedFrames() const { return m_unchanged; }
    // PNG of the last shown frame; false (with an error logged) when there is none or the
    // file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file);

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // The renderer lost its textures (a phone's drawing context): make them again.
    void ContextLost();

    const TextRenderer& Texts() const { return *m_text; }
    const SpriteTextures& Sprites() const { return *m_sprites; }

    // Whether drawing is SDL's software renderer (the only one that draws just what changed).
    bool IsSoftware() const { return m_software; }

private:
    void Draw(const DrawList& frame);
    // Only the rectangles, each cleared and drawn again with every command that reaches it.
    void DrawRegion(const DrawList& frame, const std::vector<render::PixelRect>& rects);
    // One command, clipped to `area` (and to its own clip).
    void DrawCommandIn(const DrawCommand& c, const render::PixelRect& area);
    // The texture a sprite command draws, asked for even when it is not drawn again.
    SpriteTextures::Picture PictureFor(const SpriteCommand& c);
    // Each shape, clipped to `area` (the clip rectangle already set).
    void Draw(const SpriteCommand& c, const render::PixelRect& area);
    void Draw(const MeshCommand& c, const render::PixelRect& area);
    void Draw(const FillCommand& c, const render::PixelRect& area);
    void Draw(const TextCommand& c, const render::PixelRect&) { m_text->Draw(c); }
    void DrawUpright(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest,
                     const render::PixelRect& area);

    std::shared_ptr<SdlLibrary> m_library;
    SdlPtr<SDL_Window> m_window;
    SdlPtr<SDL_Renderer> m_renderer;           // destroyed before the window, after the caches
    std::unique_ptr<SpriteTextures> m_sprites; // both live inside the renderer's lifetime
    std::unique_ptr<TextRenderer> m_text;
    render::TextBounds m_textBounds; // the text renderer's measure, for the changed region
    bool m_software = false;
    DrawList m_last;
    Vector2Int m_screenSize{}; // of the frame being drawn
    float m_pixelRatio = 0;    // Options::pixelRatio
    mutable Vector2Int m_safeAreaFor{-1, -1};
    mutable EdgeInsets m_safeArea;
    bool m_presented = false;
    bool m_stale = true;
    long m_drawn = 0;
    long m_partial = 0;
    long m_unchanged = 0;
};

} // namespace platform::sdl
