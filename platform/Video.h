#pragma once
// The screen: its size in pixels and the drawing of one frame's draw list.
#include "platform/core/Maths.h"

namespace platform {

struct DrawList;

// How far in from each edge of the screen a notch, a rounded corner or the system's bars hide
// it, in pixels.
struct EdgeInsets {
    float top = 0, right = 0, bottom = 0, left = 0;
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

class Video {
public:
    virtual ~Video() = default;
    virtual Vector2Int ScreenSize() const = 0;
    // Screen pixels per point (a CSS pixel in the browser): 3 on many phones, 1 on most desktops.
    virtual float PixelRatio() const { return 1; }
    // What of the screen every button can be seen and reached in (the browser's safe area).
    virtual EdgeInsets SafeArea() const { return {}; }
    virtual void Present(const DrawList& frame) = 0;
};

} // namespace platform
