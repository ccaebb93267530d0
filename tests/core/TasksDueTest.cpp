// When the frame tasks next need a frame: what lets the frame loop sleep on a still screen.
#include "platform/core/Engine.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/Tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace platform;

namespace {

class Waiter : public Component {
public:
    // Never finishes, so it wants every coming frame until it is stopped.
    Task Frames() {
        for (;;)
            co_await NextFrame{};
    }
    Task Scaled(float seconds) { co_await WaitSeconds{seconds}; }
    Task Unscaled(float seconds) { co_await WaitUnscaledSeconds{seconds}; }
    Task Tweened(Tween::Clock clock) {
        // Five seconds is longer than any case lasts, so the tween is still running when the due
        // time is read.
        co_await Tween(5, clock, [](float) {});
    }
};

class TasksDue : public ::testing::Test {
protected:
    // Empty means that no task will ever need a frame as things stand; 0 means that one needs the
    // very next frame.
    std::optional<double> Due() { return engine.GetTasks().SecondsUntilDue(); }

    Engine engine;
    // Built from `engine`, so it must stay declared after it.
    Waiter& waiter = engine.GetScene().CreateObject("o").AddComponent<Waiter>();
};

TEST_F(TasksDue, TheSoonestWaitInRealSecondsNowForAFrameTaskNothingWithoutOne) {
    const struct {
        const char* what;
        float timeScale;
        std::function<void(Waiter&)> start;
        // Counted in real seconds: a scaled wait of 2 at half speed takes 2 / 0.5 = 4. At scale 0
        // it would never end, so it counts as no wait.
        std::optional<double> due;
    } cases[] = {
        {"no task", 1, [](Waiter&) {}, std::nullopt},
        {"a task on the next frame", 1, [](Waiter& w) { w.StartTask(w.Frames()); }, 0.0},
        {"a scaled wait", 1, [](Waiter& w) { w.StartTask(w.Scaled(2)); }, 2.0},
        {"a scaled wait at half speed", 0.5f, [](Waiter& w) { w.StartTask(w.Scaled(2)); }, 4.0},
        {"a scaled wait while time stands still", 0, [](Waiter& w) { w.StartTask(w.Scaled(2)); },
         std::nullopt},
        {"an unscaled wait while time stands still", 0,
         [](Waiter& w) { w.StartTask(w.Unscaled(3)); }, 3.0},
        {"a scaled tween", 1, [](Waiter& w) { w.StartTask(w.Tweened(Tween::Scaled)); }, 0.0},
        {"a scaled tween while time stands still", 0,
         [](Waiter& w) { w.StartTask(w.Tweened(Tween::Scaled)); }, std::nullopt},
        {"an unscaled tween while time stands still", 0,
         [](Waiter& w) { w.StartTask(w.Tweened(Tween::Unscaled)); }, 0.0},
        {"the soonest of several", 1,
         [](Waiter& w) {
             // The shortest wait is started neither first nor last, so the answer cannot come from
             // the order of starting.
             w.StartTask(w.Scaled(5));
             w.StartTask(w.Unscaled(1.5f));
             w.StartTask(w.Scaled(3));
         },
         1.5},
        {"a frame task beside a timed one", 1,
         [](Waiter& w) {
             w.StartTask(w.Scaled(5));
             w.StartTask(w.Frames());
         },
         0.0},
    };
    for (const auto& c : cases) {
        // No frame is stepped between start and check, so each wait still has its full length
        // left.
        engine.GetTime().SetTimeScale(c.timeScale);
        c.start(waiter);
        EXPECT_EQ(Due(), c.due) << c.what;
        // The cases share one waiter. A task left running would count towards the due time of the
        // next case.
        waiter.StopAllTasks();
    }
}

TEST_F(TasksDue, TheTimeLeftShrinksAsFramesPassAndEndsWithTheTask) {
    waiter.StartTask(waiter.Scaled(1), "wait");
    engine.Step(0.25f);
    engine.Step(0.25f);
    // Stops the test here if there is no value, since the next line dereferences it.
    ASSERT_TRUE(Due().has_value());
    EXPECT_NEAR(*Due(), 0.5, 1e-6);
    // Moves the clocks without resuming tasks. With 0.5 s left, the wait is now 0.25 s overdue but
    // still pending, and reads as 0 rather than negative.
    engine.GetTime().Rest(0.75); // a sleep the loop counted on the clocks
    EXPECT_EQ(Due(), 0.0) << "overdue counts as now";
    // A real step is what resumes the overdue task and lets it end.
    engine.Step(0.01f);
    EXPECT_FALSE(waiter.IsTaskRunning("wait"));
    EXPECT_EQ(Due(), std::nullopt);

    waiter.StartTask(waiter.Unscaled(1), "stopped");
    waiter.StopTask("stopped");
    EXPECT_EQ(Due(), std::nullopt) << "a stopped task waits on nothing";
}

} // namespace
