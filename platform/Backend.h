#pragma once
// What the frame loop (platform/FrameLoop.h) needs from a backend (SDL or headless): the
// frame's input and the pace. Pictures go to the video facility it installed.
#include <filesystem>
#include <string>

namespace platform {

class Facilities;
struct Input;

class Backend {
public:
    virtual ~Backend() = default;
    // Hands this backend's devices (video, audio, device, images) to the engine's facilities,
    // which own them from then on.
    virtual void Install(Facilities& facilities) = 0;
    // Adds what the player did since the last call to `input` (the frame loop spends the
    // one-frame part after each frame); false once the player asked to quit.
    virtual bool PollEvents(Input& input) = 0;
    // Waits out the rest of the frame at `targetFps` without busy-waiting; returns the
    // seconds since the previous call (the next frame's time). `tasksDueIn` is when the frame
    // tasks next need a frame, in seconds from when the previous call returned (0: the next
    // frame; infinity: none waits on time): a still screen may sleep until an event or then.
    virtual float WaitForNextFrame(int targetFps, double tasksDueIn) = 0;
    // How long the loop may rest before its next frame, in seconds, by the same rules as
    // WaitForNextFrame's sleep (0: the next frame is needed). The browser, which cannot sleep,
    // stops its frames that long or until the page sees an input or a resize.
    virtual double RestSeconds(double tasksDueIn) {
        (void)tasksDueIn;
        return 0;
    }
    // The frame loop has just shown a picture.
    virtual void FrameShown() {}
    // PNG of the last presented frame; false (with an error logged) where there is none.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

} // namespace platform
