// An endless board asked for by its seed, made by the game at run time, and won with the taps
// the level tool finds for the same seed; its win goes to the endless bests and the packs'
// progress stays as it was.
#include "ScriptRun.h"
#include "support/StoreRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using e2e::FreshFolder;
using e2e::Play;
using e2e::Quote;

constexpr const char* SEED = "4242";

struct SeedCase {
    const char* name;
    const char* scriptLine; // the seed given in the script, or nothing
    const char* arguments;  // the seed given on the command line, or nothing
};

class EndlessRun : public testing::TestWithParam<SeedCase> {};

TEST_P(EndlessRun, WinsTheBoardOfItsSeedAndLeavesThePacksAlone) {
    const auto data = FreshFolder("endless");
    const auto board = data / "board.txt";
    ASSERT_EQ(std::system((Quote(SAGUARO_LEVEL_TOOL) + " endless --tier medium --seed " + SEED +
                           " --out " + Quote(board.string()) + " >/dev/null")
                              .c_str()),
              0);
    const auto taps = e2e::SolverTaps(board.string());
    ASSERT_FALSE(taps.empty());

    std::ostringstream script;
    script << "frames 3\n" << GetParam().scriptLine;
    // The back key closes the choice; asked again, it makes the board.
    script << "press EndlessButton\nframes 2\nkey Escape\nframes 2\nstate\n";
    script << "press EndlessButton\nframes 2\npress MediumButton\nwait 1\nstate\n";
    for (auto [row, column] : taps)
        script << "cell " << row << ' ' << column << "\nwait 0.3\n";
    script << "wait 14\nstate\npress HomeButton\nframes 2\nstate\n";
    const auto file = data / "endless.txt";
    std::ofstream(file) << script.str();

    const auto run = Play(file.string(), data, std::string("--ads off ") + GetParam().arguments);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 4u) << run.log;
    const auto& closed = run.states.front()["buttons"];
    EXPECT_EQ(std::count(closed.begin(), closed.end(), "EasyButton"), 0) << closed;
    EXPECT_EQ(std::count(closed.begin(), closed.end(), "PlayButton"), 1) << closed;
    const std::vector<nlohmann::json> s(run.states.begin() + 1, run.states.end());
    EXPECT_EQ(s[0]["menu"], "Gameplay");
    EXPECT_EQ(s[0]["endless"]["seed"], std::stoull(SEED));
    EXPECT_EQ(s[0]["endless"]["kind"], 1);
    EXPECT_EQ(s[1]["menu"], "EndWon");
    const int score = s[1]["score"];
    EXPECT_GT(score, 0);
    EXPECT_EQ(s[1]["endless"]["best"], score);
    EXPECT_EQ(s[2]["menu"], "Main");

    // What the store holds: the endless best and win, and of the packs' progress nothing but
    // the zeros that reading a key writes.
    const std::string zero = "|0|" + std::to_string(-734113);
    bool best = false, wins = false;
    for (const std::string& row : store_rows::Read(data / "preferences.sqlite3")) {
        const std::string key = row.substr(0, row.find('|'));
        if (key == "endless_best_medium") {
            best = row == key + "|0|" + std::to_string(score - 734113);
        } else if (key == "endless_wins_medium") {
            wins = row == key + "|0|" + std::to_string(1 - 734113);
        } else if (key != "setting_audio_off") {
            EXPECT_TRUE(row.ends_with(zero)) << "progress written: " << row;
        }
    }
    EXPECT_TRUE(best);
    EXPECT_TRUE(wins);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EndlessRun,
                         testing::Values(SeedCase{"InTheScript", "seed 4242\n", ""},
                                         SeedCase{"OnTheCommandLine", "", "--seed 4242"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a seed named, every start makes boards of its own: the first easy board of three
// starts is three boards.
TEST(EndlessStarts, ThreeStartsGiveThreeDifferentFirstEasyBoards) {
    const auto data = FreshFolder("starts");
    const auto file = data / "easy.txt";
    std::ofstream(file) << "frames 3\npress EndlessButton\nframes 2\npress EasyButton\nwait 1\n"
                           "state\n";
    std::set<std::uint64_t> seeds;
    for (int start = 0; start < 3; ++start) {
        const auto run = Play(file.string(), data);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.states.size(), 1u) << run.log;
        ASSERT_EQ(run.states[0]["endless"]["kind"], 0);
        seeds.insert(run.states[0]["endless"]["seed"].get<std::uint64_t>());
    }
    EXPECT_EQ(seeds.size(), 3u);
}

} // namespace
