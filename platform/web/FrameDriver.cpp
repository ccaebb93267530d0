#include "platform/FrameDriver.h"

#include <emscripten.h>

#include <algorithm>

namespace platform {
namespace {

// A hidden tab gets no animation frames: the time it was away is not one long frame.
constexpr double LONGEST_FRAME_SECONDS = 0.25;

struct Driver {
    std::function<bool(float)> frame;
    double previousMs = -1; // none yet
    float firstSeconds = 0;
};

void OnAnimationFrame(void* data) {
    auto& driver = *static_cast<Driver*>(data);
    const double now = emscripten_get_now();
    const float seconds = driver.previousMs < 0
                              ? driver.firstSeconds
                              : static_cast<float>(std::clamp((now - driver.previousMs) / 1000.0,
                                                              0.0, LONGEST_FRAME_SECONDS));
    driver.previousMs = now;
    if (!driver.frame(seconds))
        emscripten_cancel_main_loop();
}

} // namespace

void DriveFrames(const std::function<bool(float)>& frame, const std::function<float()>&,
                 float firstFrameSeconds) {
    static Driver driver;
    driver.frame = frame;
    driver.firstSeconds = firstFrameSeconds;
    // 0 frames per second: the browser's animation frames, at the display's rate. The last
    // argument keeps this call from returning, so main's objects stay alive behind the loop.
    emscripten_set_main_loop_arg(OnAnimationFrame, &driver, 0, 1);
}

} // namespace platform
