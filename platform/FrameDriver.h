#pragma once
// Who calls the frames. On the desktop a plain loop (core/FrameDriver.cpp) that sleeps out the
// rest of each frame; in the browser the page's animation frames (platform/web), which must
// get control back between frames, so there the call returns only when the page closes and
// never to its caller: whatever `frame` refers to must live as long as the page.
#include <functional>

namespace platform {

// Calls `frame(seconds since the previous frame)` until it returns false. `wait` sleeps out
// the rest of a frame and answers the next frame's seconds; the browser, whose display paces
// the frames, measures them itself and never calls it.
void DriveFrames(const std::function<bool(float)>& frame, const std::function<float()>& wait,
                 float firstFrameSeconds);

} // namespace platform
