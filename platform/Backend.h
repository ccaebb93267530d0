#pragma once
// What the frame loop needs from a backend (SDL or headless). The app's loop is:
//     while (backend.PollEvents(engine.GetInput())) { engine.Step(dt);
//     backend.Present(engine.GetScene()); dt = backend.WaitForNextFrame(fps); }
#include <filesystem>
#include <string>

namespace platform {

class Engine;
struct Input;
class Scene;

class Backend {
public:
    virtual ~Backend() = default;
    // Puts this backend's facilities (video, audio, device, images) on the engine.
    virtual void Install(Engine& engine) = 0;
    // Starts a new input frame and fills it; false once the player asked to quit.
    virtual bool PollEvents(Input& input) = 0;
    virtual void Present(const Scene& scene) = 0;
    // Waits out the rest of the frame at `targetFps` without busy-waiting; returns the
    // seconds since the previous call (the next frame's time).
    virtual float WaitForNextFrame(int targetFps) = 0;
    // PNG of the last presented frame; false (with an error logged) where there is none.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

} // namespace platform
