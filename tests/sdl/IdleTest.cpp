#include "SdlFixture.h"

#include "platform/Camera.h"

#include <SDL.h>

#include <chrono>
#include <limits>
#include <thread>

namespace sdltest {
namespace {

constexpr double NOTHING_DUE = std::numeric_limits<double>::infinity();

class IdleTest : public SdlFixture {
protected:
    // A camera's plain background, drawn long enough to count as a still screen.
    void StandStill() {
        Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
        camera.background = {0, 0, 1, 1};
        DrawUnchanged();
    }
    // The same picture, frame after frame. A rest is counted from the end of the frame before
    // it, not from when the wait is asked for: one untimed wait marks that end, so drawing
    // slowly on a busy machine cannot eat into the rest the test then measures.
    void DrawUnchanged() {
        for (int i = 0; i < 12; ++i)
            Frame();
        backend->WaitForNextFrame(60, 0);
    }
    // Seconds of wall time one wait for the next frame takes at 60 frames per second.
    double TimedWait(double tasksDueIn) {
        const auto start = std::chrono::steady_clock::now();
        backend->WaitForNextFrame(60, tasksDueIn);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    static void PushUserEvent() {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    }
};

// Real time on a shared machine: the bounds are wide apart on purpose.
TEST_F(IdleTest, AStillScreenSleepsUntilAnEventAndAMovingOneKeepsTheFrameRate) {
    Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
    camera.background = {0, 0, 1, 1};
    Frame();
    EXPECT_LT(TimedWait(NOTHING_DUE), 0.1) << "a screen that just changed keeps the frame rate";
    DrawUnchanged();
    EXPECT_GT(TimedWait(0.25), 0.15) << "a screen that has stood still sleeps longer than a frame";

    PushUserEvent();
    EXPECT_LT(TimedWait(NOTHING_DUE), 0.1) << "an event ends the sleep at once";

    backend->PollEvents(engine.GetInput());
    camera.background = {1, 0, 0, 1};
    Frame();
    EXPECT_LT(TimedWait(NOTHING_DUE), 0.1) << "a changed frame brings the frame rate back";
}

TEST_F(IdleTest, AStillScreenSleepsAsLongAsTheFrameTasksAllow) {
    StandStill();
    const double everyFrame = TimedWait(0);
    EXPECT_GT(everyFrame, 0.2) << "a task that runs every frame but changes nothing is woken";
    EXPECT_LT(everyFrame, 0.6) << "a few times a second";
    const double timed = TimedWait(0.5);
    EXPECT_GT(timed, 0.45) << "a timed task is waited for";
    EXPECT_LT(timed, 1.5) << "and not overslept";

    // Nothing due: the sleep outlasts the few tenths of a second it used to wake after.
    std::thread waker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        PushUserEvent();
    });
    const double idle = TimedWait(NOTHING_DUE);
    waker.join();
    EXPECT_GT(idle, 0.7);
    EXPECT_LT(idle, 1.95) << "the event ended it, not the safety wake";
}

TEST_F(IdleTest, AReleaseHeldBackForTheNextFrameIsNotSleptOn) {
    StandStill();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 100;
        e.button.y = 50;
        SDL_PushEvent(&e);
    }
    ASSERT_TRUE(backend->PollEvents(engine.GetInput())); // the press; its release waits
    EXPECT_LT(TimedWait(NOTHING_DUE), 0.1);
}

} // namespace
} // namespace sdltest
