#include "levels/generation/LevelGenerator.h"
#include "flow/GameplayController.h"
#include "levels/LevelLoader.h"
#include "levels/generation/PackPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(LevelGenerator, EveryLevelKeepsItsGuaranteesAtEveryDifficulty) {
    for (float difficulty : {1.0f, 4.0f, 7.0f, 10.0f}) {
        LevelGenerator generator(7);
        for (int i = 0; i < 4; ++i) {
            const auto level = generator.Make({difficulty, 2.0f});
            ASSERT_TRUE(level) << "difficulty " << difficulty;
            SCOPED_TRACE(level->text);
            EXPECT_TRUE(level->board.GameProblems().empty());
            // The level as the game reads its text keeps the guarantees, on the budget the
            // player gets from the text's move count.
            const Level read = LevelLoader::LoadLevel(level->text);
            std::vector<LevelBoard::Problem> problems;
            const LevelBoard board = LevelBoard::FromRows(read.elements, read.rotations, problems);
            EXPECT_TRUE(problems.empty());
            const int budget = Level::MoveBudget(read.moves, 2.0f);
            EXPECT_EQ(budget, level->budget);
            EXPECT_EQ(LevelGuarantees::Faults(board, level->route, budget, difficulty),
                      std::vector<std::string>{});
            // The one route within the budget is the planted one, and it is the cheapest.
            const auto routes = LevelSolver::Routes(level->board, level->budget, 5);
            ASSERT_EQ(routes.size(), 1u);
            EXPECT_EQ(routes[0].route, level->route);
            EXPECT_EQ(routes[0].turns, level->fewest);
            EXPECT_GE(level->traits.forks, LevelGuarantees::MinForks(difficulty));
            EXPECT_GE(level->effort, level->fewest);
            // Eleven lines, no line break after the move count.
            EXPECT_EQ(std::count(level->text.begin(), level->text.end(), '\n'), 10);
            EXPECT_NE(level->text.back(), '\n');
        }
    }
}

// The fewest forks rise from one to six over the difficulties, rounded to the nearest: a
// truncation would ask a middle difficulty for one fork less.
TEST(LevelGuarantees, TheFewestForksAreRoundedAtEveryDifficulty) {
    const struct {
        float difficulty;
        int forks;
    } cases[] = {{1, 1}, {4, 3}, {5.5f, 4}, {8, 5}, {10, 6}, {0, 1}, {12, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelGuarantees::MinForks(c.difficulty), c.forks) << c.difficulty;
}

TEST(LevelGenerator, HarderLevelsAskForMoreSearch) {
    auto average = [](float difficulty) {
        LevelGenerator generator(11);
        float sum = 0;
        for (int i = 0; i < 8; ++i) {
            sum += float(generator.Make({difficulty, 2.0f})->effort);
        }
        return sum / 8;
    };
    EXPECT_GT(average(9), 3 * average(1));
}

TEST(LevelGenerator, SameSeedSameLevels) {
    LevelGenerator a(42), b(42);
    EXPECT_EQ(a.Make({4, 2})->text, b.Make({4, 2})->text);
    EXPECT_EQ(PackPlan::Endless(5, PackPlan::Tier::Medium)->text,
              PackPlan::Endless(5, PackPlan::Tier::Medium)->text);
    EXPECT_NE(PackPlan::Endless(5, PackPlan::Tier::Medium)->text,
              PackPlan::Endless(6, PackPlan::Tier::Medium)->text);
}

TEST(LevelGenerator, BudgetIsTakenInSinglePrecision) {
    EXPECT_EQ(LevelGenerator::Budget(7, 2.0f), 14);
    EXPECT_EQ(LevelGenerator::Budget(7, 1.5f), 10);
    EXPECT_EQ(LevelGenerator::Budget(0, 2.0f), 0);
}

// The budget pays for the forks and still gives three stars to play one tap short of perfect,
// under the gameplay's own scoring; one more tap per fork loses them or the level.
TEST(LevelGenerator, BudgetLeavesThreeStarsForNearPerfectPlay) {
    for (int fewest : {2, 5, 11, 20, 31}) {
        for (int forks : {1, 4, 9}) {
            for (float difficulty : {1.0f, 10.0f}) {
                const int budget = LevelGenerator::Budget(
                    LevelGenerator::MovesFor(fewest, forks, difficulty, 2.0f), 2.0f);
                SCOPED_TRACE(std::to_string(fewest) + " turns, " + std::to_string(forks) +
                             " forks, difficulty " + std::to_string(difficulty));
                EXPECT_GE(budget, fewest + forks);
                const int maxScore = Play::MaxScoreFor(budget, 0.35f, 20);
                const int nearPerfect = (budget - fewest - 1) * 20;
                EXPECT_GE(Play::StarsFor(nearPerfect, maxScore, 0.9f, 3), 3);
                // Not generous beyond that: about half the fewest turns again at most, or two
                // taps a fork.
                EXPECT_LE(budget, fewest + std::max(fewest / 2 + 4, 2 * forks + 2));
            }
        }
    }
}

TEST(PackPlan, KendallTauMeasuresHowSteadilyEffortRises) {
    EXPECT_DOUBLE_EQ(PackPlan::KendallTau({1, 2, 3, 4}), 1.0);
    EXPECT_DOUBLE_EQ(PackPlan::KendallTau({4, 3, 2, 1}), -1.0);
    EXPECT_DOUBLE_EQ(PackPlan::KendallTau({1, 3, 2, 4}), 4.0 / 6);
    // Ties in effort: tau-b, so a rising sequence with ties still reads as fully ordered
    // against the pairs it can order.
    EXPECT_NEAR(PackPlan::KendallTau({1, 1, 2, 3}), 5 / std::sqrt(6.0 * 5), 1e-12);
    EXPECT_DOUBLE_EQ(PackPlan::KendallTau({2, 2, 2}), 0.0);
    EXPECT_DOUBLE_EQ(PackPlan::KendallTau({7}), 1.0);
    EXPECT_DOUBLE_EQ(PackPlan::Median({5, 1, 3}), 3.0);
    EXPECT_DOUBLE_EQ(PackPlan::Median({4, 1, 3, 2}), 2.5);
}

// The daily board is everyone's on its date: its draws are the generator's own, not a standard
// library's, so this board of 2026-12-24 comes out the same in every build. A change here
// changes every player's daily board.
TEST(PackPlan, TheDailyBoardOfADateIsFixed) {
    const auto daily = PackPlan::Endless(20261224, PackPlan::Tier::Medium);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->text, "00000000\n"
                           "21221110\n"
                           "31301213\n"
                           "02111112\n"
                           "01211211\n"
                           "00000000\n"
                           "01122120\n"
                           "00200002\n"
                           "00132320\n"
                           "02111010\n"
                           "10");
}

TEST(PackPlan, EndlessTiersRiseInEffort) {
    std::vector<int> efforts;
    for (auto tier : {PackPlan::Tier::Easy, PackPlan::Tier::Medium, PackPlan::Tier::Hard}) {
        int sum = 0;
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            const auto level = PackPlan::Endless(seed, tier);
            ASSERT_TRUE(level);
            sum += level->effort;
        }
        efforts.push_back(sum);
    }
    EXPECT_LT(efforts[0], efforts[1]);
    EXPECT_LT(efforts[1], efforts[2]);
}

} // namespace
