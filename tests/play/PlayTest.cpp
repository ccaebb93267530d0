// The rules of one level on the Play value alone: which taps are moves, the free first turn of
// a budget of 0, the loss on the last move, the solve with the ring rule, and the score and
// stars of a win. No scene or engine is made.
#include "board/Play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Vector2Int;
using Rows = std::vector<std::string>;
using Status = Play::Status;

// Water enters (1, 0) from the top and runs down to the bottom row, then right to (4, 8): the
// last straight stands upright, so one tap on it solves the board.
const Rows ONE_TAP_ELEMENTS{"00000000", "20000000", "20000000", "20000000", "12222222"};
const Rows ONE_TAP_ROTATIONS{"00000000", "00000000", "00000000", "00000000", "01111110"};
constexpr Vector2Int SOLVING{4, 7};
constexpr Vector2Int ON_THE_PATH{1, 0};
constexpr Vector2Int EMPTY{0, 3};

// A ring: corners and straights around the start. Turning the lower right corner once closes
// it, and the water comes back to the start instead of reaching the cactus.
const Rows RING_ELEMENTS{"11", "22", "11"};
const Rows RING_ROTATIONS{"32", "00", "00"};
constexpr Vector2Int CLOSES_THE_RING{2, 1};

LevelBoard Board(const Rows& elements, const Rows& rotations) {
    std::vector<LevelBoard::Problem> problems;
    LevelBoard board = LevelBoard::FromRows(elements, rotations, problems);
    EXPECT_TRUE(problems.empty());
    return board;
}

struct TurnCase {
    const char* what;
    int budget;
    std::vector<Vector2Int> taps;
    int accepted; // taps that were moves
    Status status;
    int movesLeft;
    int score;
};

class PlayTurns : public testing::TestWithParam<TurnCase> {};

TEST_P(PlayTurns, DecideTheLevel) {
    const TurnCase& c = GetParam();
    Play play(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS), c.budget);
    int accepted = 0;
    for (const Vector2Int tap : c.taps)
        accepted += play.Turn(tap) ? 1 : 0;
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(play.State(), c.status);
    EXPECT_EQ(play.MovesLeft(), c.movesLeft);
    EXPECT_EQ(play.Score(), c.score);
    EXPECT_EQ(play.Budget(), c.budget) << "the budget never changes";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PlayTurns,
    testing::Values(
        TurnCase{"OneTapSolves", 14, {SOLVING}, 1, Status::Solved, 13, 260},
        TurnCase{"EmptyCellIsNoMove", 14, {EMPTY}, 0, Status::Playing, 14, 0},
        TurnCase{"OffTheBoardIsNoMove", 14, {{-1, 0}, {5, 0}, {4, 8}}, 0, Status::Playing, 14, 0},
        TurnCase{"AMoveThatDoesNotSolve", 14, {ON_THE_PATH}, 1, Status::Playing, 13, 0},
        // A straight turned twice lies as it did: the route is whole again after two moves.
        TurnCase{
            "HalfATurnBack", 14, {ON_THE_PATH, ON_THE_PATH, SOLVING}, 3, Status::Solved, 11, 220},
        TurnCase{"TapsAfterTheSolveAreIgnored",
                 14,
                 {SOLVING, ON_THE_PATH, SOLVING},
                 1,
                 Status::Solved,
                 13,
                 260},
        TurnCase{"LastMoveThatDoesNotSolveLoses", 1, {ON_THE_PATH}, 1, Status::Lost, 0, 0},
        TurnCase{"LastMoveThatSolvesWinsWithNoScore", 1, {SOLVING}, 1, Status::Solved, 0, 0},
        TurnCase{"TapsAfterTheLossAreIgnored",
                 2,
                 {ON_THE_PATH, ON_THE_PATH, SOLVING},
                 2,
                 Status::Lost,
                 0,
                 0},
        // A budget of 0: the first turn costs nothing, and at its end the level is lost
        // unless that turn solved it.
        TurnCase{
            "BudgetZeroFirstTurnIsFreeThenLost", 0, {ON_THE_PATH, SOLVING}, 1, Status::Lost, 0, 0},
        TurnCase{"BudgetZeroFirstTurnCanSolve", 0, {SOLVING}, 1, Status::Solved, 0, 0}),
    [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.what); });

TEST(PlayRules, OnlySpentMovesAreCounted) {
    Play zero(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS), 0);
    ASSERT_TRUE(zero.Turn(ON_THE_PATH));
    EXPECT_FALSE(zero.LastTurnCounted()) << "the free turn of a budget of 0";
    Play some(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS), 3);
    ASSERT_TRUE(some.Turn(ON_THE_PATH));
    EXPECT_TRUE(some.LastTurnCounted());
}

TEST(PlayRules, ARingIsNoSolveAndTheLevelGoesOn) {
    Play play(Board(RING_ELEMENTS, RING_ROTATIONS), 5);
    ASSERT_TRUE(play.Turn(CLOSES_THE_RING));
    EXPECT_EQ(play.Water().end, PipeRules::WalkEnd::Loop);
    EXPECT_EQ(play.State(), Status::Playing);
    EXPECT_EQ(play.MovesLeft(), 4);
}

TEST(PlayRules, TheSolvingRouteRunsFromTheStartToTheLastPiece) {
    Play play(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS), 14);
    ASSERT_TRUE(play.Turn(SOLVING));
    const std::vector<Vector2Int> route = play.Route();
    ASSERT_EQ(route.size(), 11u);
    EXPECT_EQ(route.front(), (Vector2Int{1, 0}));
    EXPECT_EQ(route[3], (Vector2Int{4, 0}));
    EXPECT_EQ(route.back(), SOLVING);
    EXPECT_EQ(play.Board().At(SOLVING).rotation, 1) << "the turn is on the board";
}

TEST(PlayRules, AnEarlierCountIsKeptWhenTheCallerSaysSo) {
    Play play(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS), -6, {}, 4);
    EXPECT_EQ(play.MovesLeft(), 4);
    ASSERT_TRUE(play.Turn(SOLVING));
    EXPECT_EQ(play.MovesLeft(), 3);
    EXPECT_EQ(play.Budget(), -6);
}

TEST(PlayRules, AnUnlimitedBoardIsNeverLostNorScored) {
    Play play = Play::Unlimited(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS));
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(play.Turn(ON_THE_PATH));
    EXPECT_EQ(play.State(), Status::Playing);
    ASSERT_TRUE(play.Turn(SOLVING));
    EXPECT_TRUE(play.Solved());
    EXPECT_EQ(play.Score(), 0);
}

TEST(PlayRules, NoLevelHasNothingToTurn) {
    Play none;
    EXPECT_FALSE(none.Turn({1, 0}));
    EXPECT_EQ(none.Score(), 0);
    EXPECT_EQ(none.Stars(), 0);
}

// A level file's move count of 7 gives a budget of 14 and a maximum score of 100; a win scores
// the moves left times 20 and its stars count against 90 % of that maximum. The solving tap
// itself is a move, so a level started with one more move than the case leaves.
TEST(PlayScore, WinsScoreTheirMovesLeftAndEarnStarsAgainstTheMaximum) {
    const struct {
        int movesLeft, score, stars;
    } cases[] = {{5, 100, 3}, {4, 80, 2}, {3, 60, 2}, {2, 40, 1}, {1, 20, 0}, {6, 120, 4}};
    for (const auto& c : cases) {
        Play play(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS), 14, {}, c.movesLeft + 1);
        EXPECT_EQ(play.MaxScore(), 100);
        ASSERT_TRUE(play.Turn(SOLVING));
        EXPECT_EQ(play.Score(), c.score) << c.movesLeft;
        EXPECT_EQ(play.Stars(), c.stars) << c.movesLeft;
    }
}

TEST(PlayScore, TheScoringValuesAreThePlays) {
    const PlayScoring scoring{5, 0.5f, 10, 0.5f};
    Play play(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS), 10, scoring);
    EXPECT_EQ(play.MaxScore(), 50); // 0.5 x 10 moves, 10 points each
    ASSERT_TRUE(play.Turn(SOLVING));
    EXPECT_EQ(play.Score(), 90);
    EXPECT_EQ(play.Stars(), 18); // 90 / (0.5 x 50) x 5, not capped
}

} // namespace

// A hint costs one move, never the last one, and only while the level is played.
TEST(PlayRules, AHintCostsOneMoveButNeverTheLast) {
    Play play(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS), 3);
    ASSERT_TRUE(play.HintOffered());
    ASSERT_TRUE(play.SpendHint());
    EXPECT_EQ(play.MovesLeft(), 2);
    ASSERT_TRUE(play.SpendHint());
    EXPECT_EQ(play.MovesLeft(), 1);
    EXPECT_FALSE(play.HintOffered());
    EXPECT_FALSE(play.SpendHint());
    EXPECT_EQ(play.MovesLeft(), 1);
    EXPECT_EQ(play.State(), Status::Playing) << "buying hints never loses the level";
    ASSERT_TRUE(play.Turn(SOLVING));
    EXPECT_EQ(play.Score(), 0) << "the win scores the moves left after the hints";
    EXPECT_FALSE(Play::Unlimited(Board(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS)).HintOffered());
}
