#include "FlowScene.h"

namespace flowtest {
namespace {

using GameplayScoringTest = FlowScene;

// The gameplay controller's score and stars are the board's Play's, under the scene's scoring
// values: 0 while the level is played, the win's from the solving turn on, before the cactus
// reports the win. (The scoring table itself is the Play's, tests/play.)
TEST_F(GameplayScoringTest, TheWinsScoreAndStarsAreThePlaysFromTheSolvingTurn) {
    levelController->Packs()[0].levels[0].moves = 7;
    gameplay->StartLevel(0, 0);
    ASSERT_EQ(levelController->MovesLeft(), 14);
    EXPECT_EQ(levelController->CurrentLevelMaxScore(), 100);
    EXPECT_EQ(gameplay->CurrentScore(), 0);

    int wins = 0;
    gameplay->OnGameWon.Subscribe([&] { ++wins; });
    const int taps = Solve();
    const int score = (14 - taps) * 20;
    EXPECT_EQ(gameplay->CurrentScore(), score);
    EXPECT_EQ(gameplay->CurrentStars(), Play::StarsFor(score, 100, 0.9f, 3));
    EXPECT_EQ(wins, 0) << "the cactus has not reported yet";
    levelController->OnLevelWon.Invoke();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(gameplay->CurrentScore(), score);
    EXPECT_EQ(gameplay->CurrentLevel(), (Vector2Int{0, 0}));
}

TEST_F(GameplayScoringTest, MaximumScoreRoundsHalfwayBudgetsToEven) {
    const struct {
        int budget, maxScore;
    } cases[] = {{14, 100}, {10, 80}, {30, 200}, {2, 20}, {1, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Play::MaxScoreFor(c.budget, 0.35f, 20), c.maxScore) << c.budget;

    // A perfect win on a budget of 2 over-earns; a score of 0 earns nothing even over 0; a
    // positive score over a maximum of 0 earns at least the full row.
    EXPECT_EQ(Play::StarsFor(20, 20, 0.9f, 3), 3);
    EXPECT_EQ(Play::StarsFor(0, 0, 0.9f, 3), 0);
    EXPECT_GE(Play::StarsFor(20, 0, 0.9f, 3), 3);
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
