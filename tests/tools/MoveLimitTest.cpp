// The game and the level tool agree on move counts: one limit, one budget rule.
#include "levels/Level.h"
#include "levels/LevelLoader.h"
#include "levels/generation/LevelGenerator.h"
#include "tools/levels/LevelChecker.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each row ends in a line break, so appending a move count makes it the last line of a complete
// level.
const std::string BOARD = "30000000\n10000000\n00000000\n00000000\n00000003\n"
                          "00000000\n00000000\n00000000\n00000000\n00000000\n";

TEST(MoveLimit, TheToolRefusesWhatTheGameRefuses) {
    // 10001 and -10001 are one step past the limit on either side; 1500000000 still fits an int,
    // so the limit has to refuse it, not the number parsing.
    for (const char* moves : {"10001", "1500000000", "-10001"}) {
        EXPECT_THROW(LevelLoader::LoadLevel(BOARD + moves), LevelFormatError) << moves;
        const auto report = LevelChecker{}.CheckText("big.txt", BOARD + moves);
        ASSERT_TRUE(report.loadError) << moves;
        // None of the three inputs contains "10000", so a message that only echoes the bad count
        // fails here.
        EXPECT_NE(report.loadError->find("10000"), std::string::npos) << *report.loadError;
        EXPECT_FALSE(report.Ok());
    }
    EXPECT_FALSE(LevelChecker{}.CheckText("most.txt", BOARD + "10000").loadError);
}

TEST(MoveLimit, ABudgetPastTheIntRangeSaturates) {
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    // Converting a float outside the int range to int is undefined in C++, so such products have
    // to be clamped: 1500000000 × 2 passes 2147483647 and gives MAX. Products in range drop the
    // fraction: 7 × 1.5 = 10.5 gives 10.
    struct Case {
        int moves;
        float multiplier;
        int budget;
    } const cases[] = {
        {7, 2.0f, 14},
        {7, 1.5f, 10},
        {-3, 2.0f, -6},
        {1500000000, 2.0f, MAX},
        {Level::MAX_MOVES, 1e9f, MAX},
        {-Level::MAX_MOVES, 1e9f, MIN},
        {5, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level::MoveBudget(c.moves, c.multiplier), c.budget) << c.moves;
        EXPECT_EQ(LevelGenerator::Budget(c.moves, c.multiplier), c.budget) << c.moves;
    }
}

} // namespace
