#include "FlowScene.h"

namespace flowtest {
namespace {

using GameplayScoringTest = FlowScene;

// A level file's move count of 7 gives a budget of 14 and a maximum score of 100; the win's
// score is the moves left times 20 and its stars count against 90 % of that maximum.
TEST_F(GameplayScoringTest, WinsScoreTheirMovesLeftAndEarnStarsAgainstTheMaximum) {
    const struct {
        int movesLeft, score, stars;
    } cases[] = {{5, 100, 3}, {4, 80, 2}, {3, 60, 2}, {2, 40, 1}, {1, 20, 0}, {6, 120, 4}};
    levelController->Packs()[0].levels[0].moves = 7;
    for (const auto& c : cases) {
        gameplay->StartLevel(0, 0);
        ASSERT_EQ(levelController->MovesLeft(), 14);
        EXPECT_EQ(levelController->CurrentLevelMaxScore(), 100);
        EXPECT_EQ(gameplay->CurrentScore(), 0);

        int wins = 0;
        const auto id = gameplay->OnGameWon.Subscribe([&] { ++wins; });
        for (int spent = 0; spent < 14 - c.movesLeft; ++spent)
            pipes->OnRotate.Invoke(); // the board's report of an accepted tap
        levelController->OnLevelWon.Invoke();
        gameplay->OnGameWon.Unsubscribe(id);

        EXPECT_EQ(wins, 1) << c.movesLeft;
        EXPECT_EQ(gameplay->CurrentScore(), c.score) << c.movesLeft;
        EXPECT_EQ(gameplay->CurrentStars(), c.stars) << c.movesLeft;
        EXPECT_EQ(gameplay->CurrentLevel(), (Vector2Int{0, 0}));
    }
}

TEST_F(GameplayScoringTest, MaximumScoreRoundsHalfwayBudgetsToEven) {
    const struct {
        int budget, maxScore;
    } cases[] = {{14, 100}, {10, 80}, {30, 200}, {2, 20}, {1, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GameplayController::MaxScoreFor(c.budget, 0.35f, 20), c.maxScore) << c.budget;

    // A perfect win on a budget of 2 over-earns; a score of 0 earns nothing even over 0; a
    // positive score over a maximum of 0 earns at least the full row.
    EXPECT_EQ(GameplayController::StarsFor(20, 20, 0.9f, 3), 3);
    EXPECT_EQ(GameplayController::StarsFor(0, 0, 0.9f, 3), 0);
    EXPECT_GE(GameplayController::StarsFor(20, 0, 0.9f, 3), 3);
}

TEST_F(GameplayScoringTest, LossesScoreNothingEveryTimeTheyAreReported) {
    gameplay->StartLevel(1, 3);
    EXPECT_TRUE(gameplayParent->ActiveSelf());
    int losses = 0;
    gameplay->OnGameLost.Subscribe([&] { ++losses; });
    levelController->OnLevelLost.Invoke();
    levelController->OnLevelLost.Invoke();
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(gameplay->CurrentScore(), 0);
    EXPECT_EQ(gameplay->CurrentStars(), 0);
    EXPECT_EQ(gameplay->CurrentLevel(), (Vector2Int{1, 3}));
    EXPECT_EQ(GameplayController::CurrentLevelReference(), &LevelAt(1, 3));

    gameplay->QuitGame();
    EXPECT_FALSE(gameplayParent->ActiveSelf());
    EXPECT_EQ(gameplay->CurrentLevel(), (Vector2Int{1, 3}));
}

} // namespace
} // namespace flowtest
