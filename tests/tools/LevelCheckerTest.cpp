#include "tools/levels/LevelChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Straight down from the start cell, then along the bottom row to the cactus.
std::string Level(const std::string& decoyRow, const std::string& startRotation,
                  const std::string& bottomRotations, int moves) {
    return decoyRow + "\n20000000\n20000000\n20000000\n12222222\n00000000\n" + startRotation +
           "0000000\n00000000\n00000000\n" + bottomRotations + "\n" + std::to_string(moves);
}

struct BudgetCase {
    const char* name;
    std::string text;
    int needed;
    bool ok;
};

class LevelCheckerBudget : public testing::TestWithParam<BudgetCase> {};

// The game looks at the water only after a turn and lets the last turn be taken with no move
// left, so a budget of 0 still allows one tap, and a board that starts solved needs one.
TEST_P(LevelCheckerBudget, AgreesWithTheGamesMoveRule) {
    const auto report = LevelChecker().CheckText("level", GetParam().text);
    ASSERT_TRUE(report.needed);
    EXPECT_EQ(*report.needed, GetParam().needed);
    EXPECT_EQ(int(report.taps.size()), GetParam().needed);
    EXPECT_EQ(report.Ok(), GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, LevelCheckerBudget,
    testing::Values(
        // Every piece is on the route: the one tap allowed breaks it.
        BudgetCase{"SolvedNoSpareTap", Level("00000000", "0", "01111111", 0), 2, false},
        // A decoy can be turned without breaking the route.
        BudgetCase{"SolvedWithADecoy", Level("00000200", "0", "01111111", 0), 1, true},
        BudgetCase{"OneTapBudgetZero", Level("00000000", "1", "01111111", 0), 1, true},
        BudgetCase{"TwoTapsBudgetZero", Level("00000000", "1", "00111111", 0), 2, false},
        BudgetCase{"TwoTapsBudgetTwo", Level("00000000", "1", "00111111", 1), 2, true}),
    [](const testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

class LevelCheckerPacks : public testing::Test {
protected:
    void SetUp() override {
        m_dir =
            fs::temp_directory_path() / ("saguaro-check-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir / "Pack1");
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / "Pack1" / name, std::ios::binary) << text;
    }
    int Check() {
        m_out.str("");
        m_err.str("");
        return LevelChecker().CheckPacks(m_dir, m_out, m_err);
    }

    fs::path m_dir;
    std::ostringstream m_out, m_err;
};

TEST_F(LevelCheckerPacks, ReadsTheFolderAsTheGamesStoreDoes) {
    // A byte-order mark is dropped and a hidden file is no level, as in the game.
    Write("1.txt", "\xEF\xBB\xBF" + Level("00000000", "1", "01111111", 1));
    Write(".2.txt", "not a level");
    EXPECT_EQ(Check(), 0) << m_err.str();
    EXPECT_EQ(m_out.str(), "Pack1 1 fewest 1 budget 2 effort 1\n");
}

TEST_F(LevelCheckerPacks, WarnsAboutTwoFilesWithOneLevelNumber) {
    Write("1.txt", Level("00000000", "1", "01111111", 1));
    Write("01.txt", Level("00000000", "1", "01111111", 1));
    EXPECT_EQ(Check(), 0) << m_err.str();
    EXPECT_NE(m_err.str().find("Pack1/1: warning: reads as level number 1 like 01"),
              std::string::npos)
        << m_err.str();
}

TEST_F(LevelCheckerPacks, CountsFaultyFiles) {
    Write("1.txt", Level("00000000", "1", "00111111", 0));
    Write("2.txt", Level("00000000", "1", "01111111", 1) + "\n");
    Write("x.txt", Level("00000000", "1", "01111111", 1));
    EXPECT_EQ(Check(), 3);
    EXPECT_NE(m_err.str().find("needs 2 turns, the budget allows 1"), std::string::npos);
    EXPECT_NE(m_err.str().find("x: the file name is not a decimal integer"), std::string::npos);
}

// Two ways from the tee at (1, 1): down the second column and along the bottom (route A, two
// turns), or along the top row and down the last column (route B, fifteen turns).
std::string TwoRoutes(int moves) {
    return "00000000\n13222221\n02000002\n02000002\n01222223\n"
           "00000000\n22000000\n00000001\n00000001\n00111111\n" +
           std::to_string(moves);
}
const char* ROUTE_A = "1,0 1,1 2,1 3,1 4,1 4,2 4,3 4,4 4,5 4,6 4,7";
const char* ROUTE_B = "1,0 1,1 1,2 1,3 1,4 1,5 1,6 1,7 2,7 3,7 4,7";

struct DesignCase {
    const char* name;
    int moves;
    const char* planted;
    const char* fault;
};

class LevelCheckerDesign : public LevelCheckerPacks,
                           public testing::WithParamInterface<DesignCase> {};

// A generated set names each level's planted route; check holds the level to it.
TEST_P(LevelCheckerDesign, FailsALevelThatBreaksItsGuarantees) {
    const DesignCase& c = GetParam();
    Write("1.txt", TwoRoutes(c.moves));
    std::ofstream(m_dir / LevelChecker::PLANTED_FILE)
        << "# fixture\nPack1/1 1.00 " << c.planted << "\n";
    EXPECT_EQ(Check(), 1);
    EXPECT_NE(m_err.str().find(c.fault), std::string::npos) << m_err.str();
    EXPECT_NE(m_out.str().find("FAULTY"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelCheckerDesign,
    testing::Values(
        // A budget of 20 opens both routes.
        DesignCase{"TwoSolvingRoutes", 10, ROUTE_A,
                   "more than one route solves the board within the budget (2 and 15 turns)"},
        // A budget of 2 opens route A alone, but B was planted.
        DesignCase{"CheapestIsNotPlanted", 1, ROUTE_B, "the cheapest route is not the planted one"},
        DesignCase{"NoPlantedRoute", 1, "1,0", "the cheapest route is not the planted one"}),
    [](const testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

TEST_F(LevelCheckerPacks, AGeneratedSetNamesEveryLevel) {
    Write("1.txt", TwoRoutes(1));
    Write("2.txt", Level("00000000", "1", "01111111", 1));
    std::ofstream(m_dir / LevelChecker::PLANTED_FILE) << "Pack1/1 1.00 " << ROUTE_A << "\n";
    Check();
    EXPECT_NE(m_err.str().find("Pack1/2: no planted route in planted.txt"), std::string::npos)
        << m_err.str();
}

} // namespace
