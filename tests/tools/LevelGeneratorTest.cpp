#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelSolver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(LevelGenerator, MakesPlayableLevelsAtEveryDifficulty) {
    for (float difficulty : {1.0f, 5.0f, 10.0f}) {
        LevelGenerator generator(7);
        for (int i = 0; i < 3; ++i) {
            const auto level = generator.Make({difficulty, 2.0f});
            ASSERT_TRUE(level) << "difficulty " << difficulty;
            SCOPED_TRACE(level->text);
            const LevelBoard& board = level->board;
            EXPECT_TRUE(board.GameProblems().empty());
            const auto solution = LevelSolver::Solve(board);
            ASSERT_TRUE(solution);
            EXPECT_EQ(solution->turns, level->fewest);
            EXPECT_GT(level->fewest, 0);
            EXPECT_LE(level->fewest, level->budget);
            EXPECT_EQ(level->budget, LevelGenerator::Budget(level->moves, 2.0f));
            // Eleven lines, no line break after the move count.
            EXPECT_EQ(std::count(level->text.begin(), level->text.end(), '\n'), 10);
            EXPECT_NE(level->text.back(), '\n');
        }
    }
}

TEST(LevelGenerator, HarderLevelsNeedMoreTurnsAndLeaveFewerSpare) {
    auto average = [](float difficulty, auto field) {
        LevelGenerator generator(11);
        float sum = 0;
        for (int i = 0; i < 6; ++i) {
            sum += field(*generator.Make({difficulty, 2.0f}));
        }
        return sum / 6;
    };
    auto fewest = [](const LevelGenerator::Result& r) { return float(r.fewest); };
    auto spareShare = [](const LevelGenerator::Result& r) {
        return float(r.budget - r.fewest) / float(r.fewest);
    };
    EXPECT_GT(average(9, fewest), average(1, fewest) + 5);
    EXPECT_LT(average(9, spareShare), average(1, spareShare));
}

TEST(LevelGenerator, SameSeedSameLevels) {
    LevelGenerator a(42), b(42);
    EXPECT_EQ(a.Make({4, 2})->text, b.Make({4, 2})->text);
}

TEST(LevelGenerator, BudgetIsTakenInSinglePrecision) {
    EXPECT_EQ(LevelGenerator::Budget(7, 2.0f), 14);
    EXPECT_EQ(LevelGenerator::Budget(7, 1.5f), 10);
    EXPECT_EQ(LevelGenerator::Budget(0, 2.0f), 0);
}

} // namespace
