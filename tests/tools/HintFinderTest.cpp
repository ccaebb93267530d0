// Hints from the exact solver on the board as it stands: the next piece of the cheapest route
// with its turns, and honest answers when the moves cannot buy a route.
#include "levels/generation/HintFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Vector2Int;
using Rows = std::vector<std::string>;
using Kind = HintFinder::Hint::Kind;

// Water runs down from (1, 0) to the bottom row and right to the cactus at (4, 8). As given,
// (1, 0) lies across and (4, 7) stands upright: two turns, (1, 0) first along the route.
const Rows ELEMENTS{"00000000", "20000000", "20000000", "20000000", "12222222"};
const Rows TWO_TURNS{"00000000", "10000000", "00000000", "00000000", "01111110"};
// A hole in the bottom row: no rotation reaches the cactus.
const Rows HOLED{"00000000", "20000000", "20000000", "20000000", "12202222"};

LevelBoard Board(const Rows& elements, const Rows& rotations) {
    std::vector<LevelBoard::Problem> problems;
    LevelBoard board = LevelBoard::FromRows(elements, rotations, problems);
    EXPECT_TRUE(problems.empty());
    return board;
}

struct HintCase {
    const char* what;
    const Rows* elements;
    int moves;
    Kind kind;
    Vector2Int cell;
};

class Hints : public testing::TestWithParam<HintCase> {};

TEST_P(Hints, SayWhatTheMovesCanBuy) {
    const HintCase& c = GetParam();
    const HintFinder::Hint hint = HintFinder::For(Play(Board(*c.elements, TWO_TURNS), c.moves));
    EXPECT_EQ(hint.kind, c.kind);
    if (c.kind == Kind::Turn) {
        EXPECT_EQ(hint.cell, c.cell);
        EXPECT_EQ(hint.turns, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Hints,
    testing::Values(HintCase{"TheFirstPieceAlongTheRoute", &ELEMENTS, 9, Kind::Turn, {1, 0}},
                    HintCase{
                        "ARouteThatNeedsEveryMoveLeft", &ELEMENTS, 2, Kind::NeedsEveryMove, {}},
                    HintCase{"ARouteBeyondTheMoves", &ELEMENTS, 1, Kind::NoRoute, {}},
                    HintCase{"NoRouteAtAll", &HOLED, 9, Kind::NoRoute, {}}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.what); });

// Following every hint's turns solves the board in the solver's fewest turns plus one move a
// hint, so each hint pointed at a piece of one cheapest route.
TEST(HintFollowing, SolvesTheBoardAtTheCheapestPrice) {
    Play play(Board(ELEMENTS, TWO_TURNS), 9);
    int hints = 0;
    while (!play.Over() && hints < 5) {
        const HintFinder::Hint hint = HintFinder::For(play);
        ASSERT_EQ(hint.kind, Kind::Turn);
        ASSERT_TRUE(play.SpendHint());
        ++hints;
        for (int i = 0; i < hint.turns; ++i)
            ASSERT_TRUE(play.Turn(hint.cell));
    }
    EXPECT_TRUE(play.Solved());
    EXPECT_EQ(hints, 2);
    EXPECT_EQ(play.MovesLeft(), 9 - 2 - 2);
}

TEST(HintFollowing, ALevelThatIsOverHasNoHint) {
    Play play(Board(ELEMENTS, TWO_TURNS), 9);
    ASSERT_TRUE(play.Turn({1, 0}));
    ASSERT_TRUE(play.Turn({4, 7}));
    ASSERT_TRUE(play.Solved());
    EXPECT_EQ(HintFinder::For(play).kind, Kind::NoRoute);
    EXPECT_FALSE(play.SpendHint());
}

} // namespace
