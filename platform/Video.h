#pragma once
// The screen: its size in pixels and the drawing of one frame's draw list.
#include "platform/core/Maths.h"

namespace platform {

struct DrawList;

class Video {
public:
    virtual ~Video() = default;
    virtual Vector2Int ScreenSize() const = 0;
    // Screen pixels per point (a CSS pixel in the browser): 3 on many phones, 1 on most desktops.
    virtual float PixelRatio() const { return 1; }
    virtual void Present(const DrawList& frame) = 0;
};

} // namespace platform
