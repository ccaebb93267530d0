#pragma once
// The one frame loop. The app, the scripted runner, the headless stepper and the browser all
// run frames through it, so input, the engine's step and the picture always come in one order:
//
//   the backend's input for the frame, the caller's own input (a script's tap), the engine's
//   step, the picture on the video facility (the backend hears it was shown), then the one-frame
//   input (presses, releases, keys) is spent.
//
// A browser cannot block in a loop: Run hands the frames to DriveFrames (platform/FrameDriver.h),
// whose browser form calls StepOneFrame from the page's animation frames with the time since
// the previous one, and stops once StepOneFrame answers false.
#include <functional>

namespace platform {

class Backend;
class Engine;
struct Input;

class FrameLoop {
public:
    using InputFeed = std::function<void(Input&)>;
    // Milliseconds spent in the last frame's two halves.
    struct FrameTimes {
        double stepMs = 0;
        double presentMs = 0;
    };

    FrameLoop(Engine& engine, Backend& backend) : m_engine(engine), m_backend(backend) {}

    // One frame covering `seconds`. False, without stepping, once the player closed the
    // window; false after the step when the game asked to quit.
    bool StepOneFrame(float seconds, const InputFeed& feed = {});
    // Frames until quit, paced by the backend's clock at the game's target frame rate (in the
    // browser, by the page). `firstFrameShown` runs once, right after the first picture; in the
    // browser this never returns, so this loop and what it refers to must live on.
    void Run(const std::function<void()>& firstFrameShown = {});

    const FrameTimes& LastFrameTimes() const { return m_times; }

private:
    Engine& m_engine;
    Backend& m_backend;
    FrameTimes m_times;
};

// The scene's draw list on the engine's video; nothing without a video facility.
void PresentFrame(Engine& engine);

} // namespace platform
