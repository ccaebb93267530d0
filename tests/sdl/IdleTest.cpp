#include "SdlFixture.h"

#include "platform/Camera.h"

#include <SDL.h>

#include <chrono>

namespace sdltest {
namespace {

class IdleTest : public SdlFixture {
protected:
    // Seconds of wall time one wait for the next frame takes at 60 frames per second.
    double TimedWait() {
        const auto start = std::chrono::steady_clock::now();
        backend->WaitForNextFrame(60);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

// Real time on a shared machine: the bounds are wide apart on purpose.
TEST_F(IdleTest, AStillScreenSleepsUntilAnEventAndAMovingOneKeepsTheFrameRate) {
    Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
    camera.background = {0, 0, 1, 1};
    Frame();
    EXPECT_LT(TimedWait(), 0.1) << "a screen that just changed keeps the frame rate";
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_GT(TimedWait(), 0.15) << "a screen that has stood still sleeps longer than a frame";

    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
    EXPECT_LT(TimedWait(), 0.1) << "an event ends the sleep at once";

    backend->PollEvents(engine.GetInput());
    camera.background = {1, 0, 0, 1};
    Frame();
    EXPECT_LT(TimedWait(), 0.1) << "a changed frame brings the frame rate back";
}

} // namespace
} // namespace sdltest
