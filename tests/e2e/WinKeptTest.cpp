// A level is the player's from the solving turn: whichever way the game ends a tenth of a
// second later (the script's `quit`, the back key and quit, a kill, the window closed), the next
// start shows the first level won with its stars and the second one open.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

using e2e::Backend;
using e2e::FreshFolder;
using e2e::Quote;
using nlohmann::json;

// The level grid of the next start on the same data folder.
void ExpectTheFirstLevelWon(const e2e::fs::path& data, const std::string& how) {
    const auto again = e2e::Play("progress_kept.txt", data);
    ASSERT_EQ(again.exitCode, 0) << how << "\n" << again.log;
    ASSERT_EQ(again.states.size(), 1u) << how;
    const json& levels = again.states[0]["levels"];
    EXPECT_EQ(levels[0], json::parse(R"({"number":1,"locked":false,"stars":3,"won":true})")) << how;
    EXPECT_EQ(levels[1]["locked"], false) << how;
}

// Runs won_then_killed.txt in the background and sends `signal` once its `state` line (a tenth
// of a second after the solving turn) is out.
e2e::RunResult SignalledAfterTheSolvingTurn(const e2e::fs::path& data, int signal,
                                            Backend backend) {
    const std::string out = Quote((data / "out.txt").string());
    const std::string command =
        "cd " + Quote(data.string()) + " && { " + e2e::Launch(backend) + " --script " +
        Quote(std::string(SAGUARO_SCRIPTS_DIR) + "/won_then_killed.txt") + " --data-dir " +
        Quote(data.string()) + " --ads off > " + out + " 2>game.log & pid=$!; " +
        "for i in $(seq 600); do grep -q '^{' " + out + " && break; sleep 0.05; done; " + "kill -" +
        std::to_string(signal) + " $pid; wait $pid; echo \"exit $?\" >&2; cat " + out + "; }";
    return e2e::RunShell(command, data / "run.log");
}

TEST(WinKept, QuitATenthOfASecondAfterTheSolvingTurn) {
    const auto data = FreshFolder("won-quit");
    const auto run = e2e::Play("won_then_quit.txt", data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0]["menu"], "Gameplay") << "the water has not run yet";
    EXPECT_TRUE(run.states[0]["pipesConnected"]);
    EXPECT_EQ(run.states[0]["result"], nullptr);
    ExpectTheFirstLevelWon(data, "quit");
}

TEST(WinKept, BackKeyAndQuitDuringTheWater) {
    const auto data = FreshFolder("won-back");
    const auto run = e2e::Play("won_then_back_key.txt", data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0]["menu"], "Pause");
    EXPECT_EQ(run.states[1]["menu"], "Main");
    ExpectTheFirstLevelWon(data, "back key");
}

TEST(WinKept, KilledDuringTheWater) {
    const auto data = FreshFolder("won-kill");
    const auto run = SignalledAfterTheSolvingTurn(data, SIGKILL, Backend::Headless);
    ASSERT_EQ(run.states.size(), 1u) << run.log;
    EXPECT_TRUE(run.Logged("exit " + std::to_string(128 + SIGKILL))) << run.log;
    EXPECT_EQ(run.states[0]["menu"], "Gameplay");
    ExpectTheFirstLevelWon(data, "kill");
}

// SDL turns a terminate signal into the same quit event as the window's close button.
TEST(WinKept, WindowClosedDuringTheWater) {
    const auto data = FreshFolder("won-close");
    const auto run = SignalledAfterTheSolvingTurn(data, SIGTERM, Backend::SdlOffscreen);
    ASSERT_EQ(run.states.size(), 1u) << run.log;
    EXPECT_TRUE(run.Logged("exit 0")) << "the game ended as on a window close\n" << run.log;
    ExpectTheFirstLevelWon(data, "window closed");
}

} // namespace
