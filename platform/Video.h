#pragma once
// The screen: its size in pixels and the drawing of one frame's draw list.
#include "platform/core/Maths.h"

namespace platform {

struct DrawList;

class Video {
public:
    virtual ~Video() = default;
    virtual Vector2Int ScreenSize() const = 0;
    virtual void Present(const DrawList& frame) = 0;
};

} // namespace platform
