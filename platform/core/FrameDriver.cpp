/*
 * Runs frames until one returns false, feeding each wait's result to the next frame; no wait
 * follows the last.
 */
#include "platform/FrameDriver.h"

namespace platform {

void DriveFrames(const std::function<bool(float)>& frame, const std::function<float()>& wait,
                 float firstFrameSeconds) {
    for (float seconds = firstFrameSeconds; frame(seconds); seconds = wait()) {
    }
}

} // namespace platform
