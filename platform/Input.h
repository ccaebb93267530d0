#pragma once
// What the player did this frame, filled by the backend before each frame. The primary
// pointer is mouse button 0 or the first touch; positions are screen pixels, y down.
#include "platform/core/Maths.h"

#include <initializer_list>
#include <set>
#include <string>

namespace platform {

struct Input {
    bool pointerHeld = false;     // held during this frame
    bool pointerPressed = false;  // went down this frame
    bool pointerReleased = false; // went up this frame
    Vector2 pointerPosition{0, 0};
    // A mouse rests over the window at pointerPosition, so what lies under it shows its hover
    // state; never set by touches.
    bool pointerHovers = false;
    // The mouse wheel (or a touchpad's two-finger scroll) this frame, in notches: positive
    // away from the player, which scrolls towards the top of a list.
    float wheel = 0;
    // Keys that went down this frame, by name: "Escape" (also the phone's back key), "Enter",
    // "Space", "Tab", "Shift+Tab", "Up", "Down", "Left", "Right", letters as capitals ("P"),
    // "F11", ...
    std::set<std::string> keysDown;

    bool KeyDown(const std::string& key) const { return keysDown.count(key) > 0; }
    bool BackKeyDown() const { return KeyDown("Escape"); }
    bool AnyKeyDown(std::initializer_list<const char*> keys) const {
        for (const char* key : keys)
            if (KeyDown(key))
                return true;
        return false;
    }
    // Spends the one-frame part; the frame loop calls it after every frame.
    void BeginFrame() {
        pointerPressed = pointerReleased = false;
        wheel = 0;
        keysDown.clear();
    }
};

} // namespace platform
