#include "platform/FrameDriver.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>

namespace platform {
namespace {

// A hidden tab gets no animation frames: the time it was away is not one long frame.
constexpr double LONGEST_FRAME_SECONDS = 0.25;

struct Driver {
    std::function<bool(float)> frame;
    FramePace pace;
    double previousMs = -1; // none yet
    float firstSeconds = 0;
    bool resting = false; // the frames stopped after the previous one
    bool paused = false;  // and have not been asked to go on yet
    long timer = 0;
};

Driver& TheDriver() {
    static Driver driver;
    return driver;
}

void Wake() {
    Driver& driver = TheDriver();
    if (!driver.paused)
        return;
    driver.paused = false;
    emscripten_clear_timeout(driver.timer);
    emscripten_resume_main_loop();
}

// Whatever the player does to the page, and a resize or the tab shown again, ends a rest: the
// event is in SDL's queue by the next animation frame.
// clang-format off
EM_JS(void, WakeOnPageEvents, (), {
    if (typeof window === "undefined") return; /* under node nothing rests */
    var wake = function() { _SaguaroWakeFrames(); };
    var options = {capture: true, passive: true};
    ["pointerdown", "pointermove", "pointerup", "pointercancel", "touchstart", "touchmove",
     "touchend", "touchcancel", "mousedown", "mousemove", "mouseup", "wheel", "keydown", "keyup",
     "resize", "focus", "blur", "orientationchange"].forEach(function(type) {
        window.addEventListener(type, wake, options);
    });
    document.addEventListener("visibilitychange", wake, options);
});
// clang-format on

void OnAnimationFrame(void*) {
    Driver& driver = TheDriver();
    const double now = emscripten_get_now();
    const double sincePrevious = (now - driver.previousMs) / 1000.0;
    float seconds = driver.firstSeconds;
    if (driver.previousMs >= 0 && driver.resting)
        seconds = std::min(driver.pace.rested(sincePrevious), float(LONGEST_FRAME_SECONDS));
    else if (driver.previousMs >= 0)
        seconds = static_cast<float>(std::clamp(sincePrevious, 0.0, LONGEST_FRAME_SECONDS));
    const bool first = driver.previousMs < 0;
    driver.previousMs = now;
    driver.resting = false;
    if (!driver.frame(seconds)) {
        emscripten_cancel_main_loop();
        return;
    }
    if (first) // the page takes its loading bar away and fetches what can come later
        EM_ASM({
            if (Module.saguaroFirstFrame)
                Module.saguaroFirstFrame();
        });
    // A still screen stops the animation frames (and the page's work on them) until an event
    // or the time the frame tasks wait for.
    if (const double rest = driver.pace.restSeconds(); rest > 0) {
        emscripten_pause_main_loop();
        driver.resting = driver.paused = true;
        driver.timer = emscripten_set_timeout([](void*) { Wake(); }, rest * 1000.0, nullptr);
    }
}

} // namespace

void DriveFrames(const std::function<bool(float)>& frame, const FramePace& pace,
                 float firstFrameSeconds) {
    Driver& driver = TheDriver();
    driver.frame = frame;
    driver.pace = pace;
    driver.firstSeconds = firstFrameSeconds;
    WakeOnPageEvents();
    // 0 frames per second: the browser's animation frames, at the display's rate. The last
    // argument keeps this call from returning, so main's objects stay alive behind the loop.
    emscripten_set_main_loop_arg(OnAnimationFrame, nullptr, 0, 1);
}

} // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void SaguaroWakeFrames() {
    platform::Wake();
}
