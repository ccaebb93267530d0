// The frame loop's part in sleeping on a still screen: it tells the backend when the frame
// tasks are due, and counts a long sleep on the clocks.
#include "platform/FrameLoop.h"
#include "platform/Backend.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace platform;

namespace {

// Runs two frames, each wait "sleeping" five seconds, and notes what it saw at each wait.
class SleepyBackend : public Backend {
public:
    explicit SleepyBackend(const Time& time) : m_time(time) {}
    std::vector<double> dueTimes;   // what each wait was told
    std::vector<double> clocks;     // unscaled time at each wait, after its frame
    std::vector<double> frameTimes; // the delta of the frame before each wait

    void Install(Facilities&) override {}
    bool PollEvents(Input&) override { return m_framesLeft-- > 0; }
    float WaitForNextFrame(int, double tasksDueIn) override {
        dueTimes.push_back(tasksDueIn);
        clocks.push_back(m_time.UnscaledTime());
        frameTimes.push_back(m_time.DeltaTime());
        return 5;
    }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

private:
    const Time& m_time;
    int m_framesLeft = 2;
};

class Waiter : public Component {
public:
    bool done = false;
    Task Wait(float seconds) {
        co_await WaitSeconds{seconds};
        done = true;
    }
    Task EveryFrame() {
        for (;;)
            co_await NextFrame{};
    }
};

class FrameLoopRest : public ::testing::Test {
protected:
    Engine engine;
    SleepyBackend backend{engine.GetTime()};
    Waiter& waiter = engine.GetScene().CreateObject("o").AddComponent<Waiter>();
};

TEST_F(FrameLoopRest, ALongSleepBeforeATimedTaskCountsWholeOnTheClocks) {
    waiter.StartTask(waiter.Wait(3));
    FrameLoop(engine, backend).Run();
    ASSERT_EQ(backend.dueTimes.size(), 2u);
    EXPECT_NEAR(backend.dueTimes[0], 3 - 1.0 / 60, 1e-4) << "from the end of the first frame";
    EXPECT_TRUE(waiter.done) << "the frame after the sleep finds the wait over";
    EXPECT_EQ(backend.dueTimes[1], std::numeric_limits<double>::infinity());
    EXPECT_NEAR(backend.clocks[1], 5 + 1.0 / 60, 1e-4) << "the five seconds slept, counted";
    EXPECT_FLOAT_EQ(backend.frameTimes[1], Time::MAX_FRAME_TIME) << "the frame itself is capped";
}

TEST_F(FrameLoopRest, ALongFrameWhileATaskCountsFramesIsCappedAsBefore) {
    waiter.StartTask(waiter.EveryFrame());
    FrameLoop(engine, backend).Run();
    ASSERT_EQ(backend.dueTimes.size(), 2u);
    EXPECT_EQ(backend.dueTimes[0], 0.0);
    EXPECT_NEAR(backend.clocks[1], 1.0 / 60 + Time::MAX_FRAME_TIME, 1e-4);
}

} // namespace
