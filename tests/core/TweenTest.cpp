// The awaitable tween on the object model alone: its steps, its clocks, and how it ends.
#include "platform/core/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TaskScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

struct Step {
    long frame;
    float progress;
    // Compares progress exactly, with no tolerance, so two step lists are equal only if their
    // floats are identical.
    bool operator==(const Step&) const = default;
};

// Lets a failed comparison print frames and progress in readable form.
std::ostream& operator<<(std::ostream& out, const Step& s) {
    return out << "{frame " << s.frame << ", " << s.progress << "}";
}

class Animated : public Component {
public:
    std::vector<Step> steps;
    // Stays -1 until the code after the wait is reached, so it also tells whether the task went on
    // at all.
    long wentOnAt = -1;
    bool ranToEnd = false;

    // The hand-written loop the tween replaces, as the game's animations wrote it.
    Task TimerLoop(float seconds, Tween::Clock clock) {
        // Time is added before the first wait, so the starting frame already counts. For 0.04 s at
        // 60 frames a second the steps are about 0.417, 0.833 and 1, the last clamped from 1.25.
        // The loop ends one frame after that.
        float timer = 0;
        while (timer < seconds) {
            timer += clock == Tween::Scaled ? Timing().DeltaTime() : Timing().UnscaledDeltaTime();
            Record(std::min(1.0f, timer / seconds));
            co_await NextFrame{};
        }
        wentOnAt = Timing().FrameCount();
    }
    Task Tweened(float seconds, Tween::Clock clock) {
        // The wait yields true when the tween ran its full time. This step returns nothing, so it
        // cannot end the tween early.
        ranToEnd = co_await Tween(seconds, clock, [this](float t) { Record(t); });
        wentOnAt = Timing().FrameCount();
    }
    // Answers false from the step numbered `last`, or throws there.
    Task EndsAtStep(std::size_t last, bool throws) {
        // Capturing by reference works because `last` and `throws` live in this task's frame,
        // which outlasts the tween it is waiting for.
        ranToEnd = co_await Tween(1.0f, Tween::Scaled, [&](float t) {
            Record(t);
            // The step has already been recorded, so the count includes the current one: with
            // `last` at 1 the very first step ends the tween.
            if (steps.size() == last && throws)
                throw std::runtime_error("step blew up");
            return steps.size() < last;
        });
        wentOnAt = Timing().FrameCount();
    }
    // Holds `alive` in its frame, as a tween's target would be held.
    Task Holding(std::shared_ptr<int> alive) {
        co_await Tween(1.0f, Tween::Scaled, [&](float t) {
            Record(t);
            if (*alive == 0)
                StopAllTasks();
        });
        wentOnAt = Timing().FrameCount();
    }

private:
    const platform::Time& Timing() { return GetEngine().GetTime(); }
    void Record(float t) { steps.push_back({Timing().FrameCount(), t}); }
};

class TweenTest : public ::testing::Test {
protected:
    static constexpr float FRAME_TIME = 1.0f / 60.0f;
    // Leaves the frame count at 1 and a frame's worth of delta time, which a tween's first step
    // adds as soon as it starts.
    void SetUp() override { Frames(1); } // a frame's time to start from, as in a running game
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(FRAME_TIME);
    }
    Animated& Make() { return engine.GetScene().CreateObject("o").AddComponent<Animated>(); }

    Engine engine;
};

TEST_F(TweenTest, StepsFrameForFrameLikeTheTimerLoopItReplaces) {
    struct Case {
        float seconds;
        Tween::Clock clock;
    };
    // Exact multiples of the frame, overshooting frames, a single frame, and a long one.
    const Case cases[] = {{0.05f, Tween::Scaled},        {0.04f, Tween::Scaled},
                          {FRAME_TIME, Tween::Unscaled}, {0.1f, Tween::Unscaled},
                          {0.3f, Tween::Scaled},         {2.0f, Tween::Unscaled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Animated& loop = Make();
        Animated& tween = Make();
        const long start = engine.GetTime().FrameCount();
        // Both start within the same frame, so their frame numbers can be compared directly.
        loop.StartTask(loop.TimerLoop(c.seconds, c.clock));
        tween.StartTask(tween.Tweened(c.seconds, c.clock));
        // The division drops a part frame. The three extra frames cover that, plus the one in
        // which the task goes on after its last step.
        Frames(static_cast<int>(c.seconds / FRAME_TIME) + 3);

        EXPECT_EQ(tween.steps, loop.steps);
        EXPECT_EQ(tween.wentOnAt, loop.wentOnAt);
        ASSERT_FALSE(tween.steps.empty());
        EXPECT_EQ(tween.steps.front().frame, start) << "the first step runs at the co_await";
        EXPECT_EQ(tween.steps.back().progress, 1.0f) << "the last step is exactly 1";
        // A tween that runs its full time waits once more after the step at 1, just as the loop
        // does.
        EXPECT_EQ(tween.wentOnAt, tween.steps.back().frame + 1);
        for (std::size_t i = 1; i < tween.steps.size(); ++i) {
            EXPECT_EQ(tween.steps[i].frame, tween.steps[i - 1].frame + 1) << "once a frame";
            EXPECT_GT(tween.steps[i].progress, tween.steps[i - 1].progress);
        }
        EXPECT_TRUE(tween.ranToEnd);
        EXPECT_EQ(tween.RunningTaskCount(), 0);
    }
}

TEST_F(TweenTest, NoTimeToRunStepsOnceWithOneAndGoesOnInsideTheStart) {
    for (float seconds : {0.0f, -1.0f}) {
        Animated& a = Make();
        // There is nothing to wait for, so the task finishes before StartTask returns. No frame is
        // stepped in between, which is why both passes expect frame 1.
        a.StartTask(a.Tweened(seconds, Tween::Scaled));
        EXPECT_EQ(a.steps, (std::vector<Step>{{1, 1.0f}})) << seconds;
        EXPECT_EQ(a.wentOnAt, 1);
        EXPECT_TRUE(a.ranToEnd);
        EXPECT_EQ(a.RunningTaskCount(), 0);
    }
}

TEST_F(TweenTest, ScaledTimeStandsStillWhilePausedAndUnscaledRunsOn) {
    Animated& scaled = Make();
    Animated& unscaled = Make();
    Frames(1);
    engine.GetTime().SetTimeScale(0);
    Frames(1); // the frame that starts them has no scaled time either
    // Had time been stopped without a frame in between, this first step would still have added the
    // previous frame's scaled time and progress would not stay at 0.
    scaled.StartTask(scaled.Tweened(0.1f, Tween::Scaled));
    unscaled.StartTask(unscaled.Tweened(0.1f, Tween::Unscaled));
    Frames(30);
    EXPECT_EQ(unscaled.steps.back().progress, 1.0f);
    EXPECT_NE(unscaled.wentOnAt, -1);
    // One step inside StartTask and one in each of the 30 frames.
    EXPECT_EQ(scaled.steps.size(), 31u) << "a paused tween still steps every frame";
    EXPECT_EQ(scaled.steps.back().progress, 0.0f);
    EXPECT_EQ(scaled.wentOnAt, -1);

    engine.GetTime().SetTimeScale(1);
    // 0.1 s is six frames; the seventh is for the task to go on after the last step.
    Frames(7);
    EXPECT_EQ(scaled.steps.back().progress, 1.0f);
    EXPECT_NE(scaled.wentOnAt, -1);
}

TEST_F(TweenTest, ARunningTweenKeepsItsTaskDueInTheNextFrameUntilItEnds) {
    Animated& a = Make();
    a.StartTask(a.Tweened(0.1f, Tween::Scaled));
    // The limit of 20 frames turns a tween that never ends into a failed check instead of an
    // endless loop.
    for (int frame = 0; a.wentOnAt == -1 && frame < 20; ++frame) {
        // A plain timed wait would report the seconds left. A moving tween has a step to run each
        // frame, so it reports 0 all the way.
        EXPECT_EQ(engine.GetTasks().SecondsUntilDue(), 0.0) << "after step " << a.steps.size();
        Frames(1);
    }
    EXPECT_EQ(a.RunningTaskCount(), 0);
    EXPECT_FALSE(engine.GetTasks().SecondsUntilDue()) << "nothing waits once it has ended";
}

TEST_F(TweenTest, AStepAnsweringFalseEndsTheTweenAndTheTaskGoesOnInThatFrame) {
    // Ending on step 1 happens inside StartTask, while ending on step 3 happens in a resumed
    // frame.
    for (std::size_t last : {1u, 3u}) {
        Animated& a = Make();
        a.StartTask(a.EndsAtStep(last, false));
        Frames(5);
        EXPECT_EQ(a.steps.size(), last);
        // Unlike a tween that runs its full time, one ended by its step costs no extra frame.
        EXPECT_EQ(a.wentOnAt, a.steps.back().frame);
        EXPECT_FALSE(a.ranToEnd);
    }
}

TEST_F(TweenTest, AThrowingStepEndsOnlyItsOwnTask) {
    LogCapture log;
    Animated& thrower = Make();
    Animated& other = Make();
    thrower.StartTask(thrower.EndsAtStep(3, true));
    other.StartTask(other.Tweened(1.0f, Tween::Scaled));
    Frames(5);
    EXPECT_TRUE(log.Contains("error: step blew up"));
    // The third step is recorded before it throws. Nothing after the wait runs, so `wentOnAt`
    // keeps its -1.
    EXPECT_EQ(thrower.steps.size(), 3u);
    EXPECT_EQ(thrower.wentOnAt, -1);
    EXPECT_EQ(thrower.RunningTaskCount(), 0);
    // One step at the start and five in the frames: the throw took none of them from the other
    // task.
    EXPECT_EQ(other.steps.size(), 6u);
}

TEST_F(TweenTest, StoppingTheTaskMidTweenEndsItAndLetsGoOfTheStep) {
    enum class Stop { ByName, All, FromItsOwnStep };
    for (Stop how : {Stop::ByName, Stop::All, Stop::FromItsOwnStep}) {
        Animated& a = Make();
        auto alive = std::make_shared<int>(1);
        std::weak_ptr<int> watch = alive;
        // Moving the pointer in leaves the task as its only owner. The weak pointer can then tell
        // when the task's frame is gone.
        a.StartTask(a.Holding(std::move(alive)), "grow");
        Frames(2);
        switch (how) {
        case Stop::ByName:
            a.StopTask("grow");
            break;
        case Stop::All:
            a.StopAllTasks();
            break;
        // Writing 0 through the weak pointer only asks for the stop. The temporary owner is gone
        // by the end of that statement, and the next frame's step reads the 0 and stops its own
        // task.
        case Stop::FromItsOwnStep:
            *watch.lock() = 0;
            Frames(1);
            break;
        }
        // Counted after the stop, so the step that stopped itself is included and only later ones
        // would show.
        const std::size_t taken = a.steps.size();
        Frames(3);
        EXPECT_EQ(a.steps.size(), taken) << "no step after the stop";
        EXPECT_EQ(a.wentOnAt, -1);
        EXPECT_FALSE(a.IsTaskRunning("grow"));
        EXPECT_TRUE(watch.expired()) << "the tween's frame and what it holds went with the task";
    }
}

} // namespace
