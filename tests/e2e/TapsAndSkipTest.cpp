// No lost taps and a skippable win, on the headless backend: two quick taps are two moves and
// two turns; a tap during the water shows the won screen at once with what waiting shows and
// saves; a press on the pause button still pauses, and the water waits for it.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

using e2e::FreshFolder;
using e2e::Play;
using nlohmann::json;

TEST(TapsAndSkip, TwoTapsSixtySevenMillisecondsApartAreTwoMovesAndTwoTurns) {
    const auto run = Play("quick_taps.txt", FreshFolder("quick-taps"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u);
    const json& before = run.states[0];
    const json& after = run.states[1];
    EXPECT_EQ(after["movesLeft"], before["movesLeft"].get<int>() - 2);
    const int was = before["rotations"][1].get<std::string>()[0] - '0';
    const int now = after["rotations"][1].get<std::string>()[0] - '0';
    EXPECT_EQ(now, (was + 2) % 4) << "the piece on (1, 0) turned twice";
}

TEST(TapsAndSkip, ATapDuringTheWaterShowsWhatWaitingShows) {
    const auto waitingData = FreshFolder("waited");
    const auto waited = Play("win_first_level.txt", waitingData);
    ASSERT_EQ(waited.exitCode, 0) << waited.log;
    ASSERT_GE(waited.states.size(), 7u);
    const json& waitedResult = waited.states[6]; // the won screen, counted up

    const auto skipData = FreshFolder("skipped");
    const auto skipped = Play("skip_the_win.txt", skipData);
    ASSERT_EQ(skipped.exitCode, 0) << skipped.log;
    ASSERT_EQ(skipped.states.size(), 3u);
    EXPECT_EQ(skipped.states[0]["menu"], "Gameplay") << "0.8 s in, the water still runs";
    const json& shown = skipped.states[1]; // 0.6 s after the tap
    EXPECT_EQ(shown["menu"], "EndWon");
    EXPECT_EQ(shown["score"], waitedResult["score"]);
    EXPECT_EQ(shown["stars"], waitedResult["stars"]);
    EXPECT_EQ(shown["cactusHealth"], waitedResult["cactusHealth"]);
    EXPECT_EQ(shown["result"]["stars"], waitedResult["result"]["stars"]);
    EXPECT_NE(shown["result"]["score"], waitedResult["result"]["score"]) << "still counting";
    // Space on the result screen ends the count-up where waiting ends it.
    EXPECT_EQ(skipped.states[2]["result"], waitedResult["result"]);

    const auto waitedAgain = Play("progress_kept.txt", waitingData);
    const auto skippedAgain = Play("progress_kept.txt", skipData);
    ASSERT_EQ(skippedAgain.states.size(), 1u);
    EXPECT_EQ(skippedAgain.states[0]["levels"], waitedAgain.states[0]["levels"]);
    EXPECT_EQ(skippedAgain.states[0]["levels"][0]["won"], true);
}

TEST(TapsAndSkip, ThePauseButtonStillPausesAndTheWaterWaits) {
    const auto run = Play("pause_during_the_water.txt", FreshFolder("pause-water"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["menu"], "Pause");
    EXPECT_EQ(run.states[1]["menu"], "Pause");
    EXPECT_EQ(run.states[1]["cactusHealth"], run.states[0]["cactusHealth"])
        << "three paused seconds revive nothing";
    EXPECT_EQ(run.states[1]["result"], nullptr);
    EXPECT_EQ(run.states[2]["menu"], "EndWon") << "Enter skips once play resumes";
    EXPECT_EQ(run.states[2]["score"], run.states[0]["score"]);
}

} // namespace
