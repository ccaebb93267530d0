// A whole pack played from its first level to its last with the level tool's fewest turns,
// each level opened by the win before it, and on past the end into the next pack.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

TEST(ScriptedGame, PlaysThroughTheFirstPackAndOnIntoTheSecond) {
    constexpr int LEVELS = 20;
    std::ostringstream script;
    script << "frames 3\npress PlayButton\nframes 2\npress PackButton0\nframes 2\npress LevelEntry "
              "1\nwait 1\n";
    for (int level = 1; level <= LEVELS; ++level) {
        const auto taps = e2e::SolverTaps(std::string(SAGUARO_CONTENT_DIR) + "/Levels/Pack1/" +
                                          std::to_string(level) + ".txt");
        ASSERT_FALSE(taps.empty()) << "no solution for level " << level;
        for (auto [row, column] : taps)
            script << "cell " << row << ' ' << column << "\nwait 0.3\n";
        // Long enough for the handle, the longest water path and the revival, and the second
        // before the result screen.
        script << "wait 14\nstate\npress NextButton\nframes 2\nwait 1\n";
    }
    script << "state\n";
    const auto data = e2e::FreshFolder("pack");
    const auto file = data / "pack.txt";
    std::ofstream(file) << script.str();

    const auto run = e2e::Play(file.string(), data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), std::size_t(LEVELS + 1)) << run.log;
    for (int level = 0; level < LEVELS; ++level) {
        const auto& s = run.states[std::size_t(level)];
        EXPECT_EQ(s["menu"], "EndWon") << "level " << level + 1;
        EXPECT_EQ(s["pack"], 0);
        EXPECT_EQ(s["level"], level);
        EXPECT_GT(s["score"].get<int>(), 0) << "level " << level + 1;
    }
    const auto& after = run.states.back();
    EXPECT_EQ(after["menu"], "Gameplay");
    EXPECT_EQ(after["pack"], 1);
    EXPECT_EQ(after["level"], 0);
    EXPECT_TRUE(run.Logged("info: Pack Finished!")) << run.log;
}
