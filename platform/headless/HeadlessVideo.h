/*
 * Reports a screen size, pixel ratio and safe area chosen by the caller, and lets tests read back
 * what was presented. Size and safe area can change between frames, but the pixel ratio is fixed
 * at construction.
 */
#pragma once
// The video stand-in: keeps the last frame's draw list instead of showing it.
#include "platform/DrawList.h"
#include "platform/Video.h"

namespace platform::headless {

class HeadlessVideo : public Video {
public:
    explicit HeadlessVideo(Vector2Int screen, float pixelRatio = 1)
        : m_screen(screen), m_pixelRatio(pixelRatio) {}
    Vector2Int ScreenSize() const override { return m_screen; }
    float PixelRatio() const override { return m_pixelRatio; }
    void SetScreenSize(Vector2Int screen) { m_screen = screen; }
    EdgeInsets SafeArea() const override { return m_safeArea; }
    void SetSafeArea(const EdgeInsets& insets) { m_safeArea = insets; }
    void Present(const DrawList& frame) override;
    // Refers to the stored list itself, so copy it before stepping on if two frames are to be
    // compared.
    const DrawList& LastFrame() const { return m_last; }
    long FramesPresented() const { return m_frames; }

private:
    Vector2Int m_screen;
    float m_pixelRatio;
    EdgeInsets m_safeArea;
    DrawList m_last;
    long m_frames = 0;
};

} // namespace platform::headless
