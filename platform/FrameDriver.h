#pragma once
// Who calls the frames. On the desktop a plain loop (core/FrameDriver.cpp) that sleeps out the
// rest of each frame; in the browser the page's animation frames (platform/web), which must
// get control back between frames, so there the call returns only when the page closes and
// never to its caller: whatever `frame` refers to must live as long as the page.
#include <functional>

namespace platform {

// How the frames are paced between two calls of `frame`.
struct FramePace {
    // The desktop's: sleeps out the rest of a frame (or rests on a still screen) and answers
    // the next frame's seconds.
    std::function<float()> wait;
    // The browser's, whose display paces the frames and which measures them itself: how long
    // the loop may rest after a frame (0: not at all), and, for the frame after a rest of
    // `seconds`, the seconds that frame covers.
    std::function<double()> restSeconds;
    std::function<float(double)> rested;
};

// Calls `frame(seconds since the previous frame)` until it returns false.
void DriveFrames(const std::function<bool(float)>& frame, const FramePace& pace,
                 float firstFrameSeconds);

} // namespace platform
