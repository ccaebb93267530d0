/*
 * Runs frames until one returns false; pace.wait() supplies each later frame's seconds.
 */
#include "platform/FrameDriver.h"

namespace platform {

void DriveFrames(const std::function<bool(float)>& frame, const FramePace& pace,
                 float firstFrameSeconds) {
    for (float seconds = firstFrameSeconds; frame(seconds); seconds = pace.wait()) {
    }
}

} // namespace platform
