#include "platform/sdl/FrameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace sdltest {
namespace {

// Real time on a shared machine: the bounds are generous, the spinning check is not.
TEST(FrameClock, CapsTheRateBySleepingNotSpinning) {
    platform::sdl::FrameClock clock;
    const std::clock_t cpuStart = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    float total = 0;
    for (int i = 0; i < 20; ++i)
        total += clock.WaitForNextFrame(100);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    EXPECT_GE(wall, 0.19);
    EXPECT_NEAR(total, wall, 0.02) << "the frame times add up to the time that passed";
    EXPECT_LT(cpu, wall * 0.25) << "the wait spun instead of sleeping";
}

TEST(FrameClock, TimeAwayIsNotOneLongFrameAfterARestart) {
    platform::sdl::FrameClock clock;
    clock.WaitForNextFrame(100);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    clock.Restart();
    EXPECT_LT(clock.WaitForNextFrame(100), 0.05f);
    // Without a restart a slow frame is reported as it was, and the next one is normal again
    // instead of racing to catch up.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GT(clock.WaitForNextFrame(100), 0.09f);
    EXPECT_GT(clock.WaitForNextFrame(100), 0.005f);
}

} // namespace
} // namespace sdltest
