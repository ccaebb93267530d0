#pragma once
// What the player did this frame, filled by the backend before each frame. The primary
// pointer is mouse button 0 or the first touch; positions are screen pixels, y down.
#include "platform/core/Maths.h"

#include <set>
#include <string>

namespace platform {

struct Input {
    bool pointerHeld = false;     // held during this frame
    bool pointerPressed = false;  // went down this frame
    bool pointerReleased = false; // went up this frame
    Vector2 pointerPosition{0, 0};
    std::set<std::string> keysDown; // keys that went down this frame ("Escape", "F11", ...)

    bool KeyDown(const std::string& key) const { return keysDown.count(key) > 0; }
    bool BackKeyDown() const { return KeyDown("Escape"); }
    // Called by the backend at the start of every frame.
    void BeginFrame() {
        pointerPressed = pointerReleased = false;
        keysDown.clear();
    }
};

} // namespace platform
