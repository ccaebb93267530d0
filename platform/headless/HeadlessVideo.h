#pragma once
// The video stand-in: keeps the last frame's draw list instead of showing it.
#include "platform/DrawList.h"
#include "platform/Video.h"

namespace platform::headless {

class HeadlessVideo : public Video {
public:
    explicit HeadlessVideo(Vector2Int screen) : m_screen(screen) {}
    Vector2Int ScreenSize() const override { return m_screen; }
    void SetScreenSize(Vector2Int screen) { m_screen = screen; }
    void Present(const DrawList& frame) override;
    const DrawList& LastFrame() const { return m_last; }
    long FramesPresented() const { return m_frames; }

private:
    Vector2Int m_screen;
    DrawList m_last;
    long m_frames = 0;
};

} // namespace platform::headless
