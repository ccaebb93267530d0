#pragma once
// An axis-aligned rectangle: canvas units (origin bottom-left, y up) or, where a caller says
// so, screen pixels.
#include "platform/core/Maths.h"

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
