// Where the water's reach ends on a junction, the side it leaves by is the one marked: a tee
// sends the water out by its fixed side even when another side looks joined.
#include "board/WaterReach.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Vector2Int;
using Rows = std::vector<std::string>;

Play PlayOf(const Rows& elements, const Rows& rotations) {
    std::vector<LevelBoard::Problem> problems;
    LevelBoard board = LevelBoard::FromRows(elements, rotations, problems);
    EXPECT_TRUE(problems.empty());
    return Play(std::move(board), 9);
}

struct ExitCase {
    const char* what;
    Rows elements, rotations;
    std::optional<Vector2Int> cell;
    int side;
};

class JunctionExits : public testing::TestWithParam<ExitCase> {};

TEST_P(JunctionExits, AreMarkedWhereTheReachEnds) {
    const ExitCase& c = GetParam();
    const auto exit = WaterReach::ExitOf(PlayOf(c.elements, c.rotations));
    ASSERT_EQ(exit.has_value(), c.cell.has_value());
    if (exit) {
        EXPECT_EQ(exit->cell, *c.cell);
        EXPECT_EQ(exit->side, c.side);
    }
}

// The start cell is (1, 0) and the water enters it from the top.
INSTANTIATE_TEST_SUITE_P(
    Boards, JunctionExits,
    testing::Values(
        // An upright tee opens up, down and right: the water leaves by the right, not down.
        ExitCase{"ATeeOnTheStart",
                 {"00", "30", "20"},
                 {"00", "00", "00"},
                 Vector2Int{1, 0},
                 PipeRules::CONNECTION_RIGHT},
        ExitCase{"ATeeAfterAStraight",
                 {"00", "20", "30"},
                 {"00", "00", "00"},
                 Vector2Int{2, 0},
                 PipeRules::CONNECTION_RIGHT},
        // A cross sends water from the top out by its left, never straight down.
        ExitCase{"ACross",
                 {"00", "40", "20"},
                 {"00", "00", "00"},
                 Vector2Int{1, 0},
                 PipeRules::CONNECTION_LEFT},
        ExitCase{
            "AStraightEndIsNoJunction", {"00", "20", "00"}, {"00", "00", "00"}, std::nullopt, 0},
        ExitCase{"ATeeTheWaterPassesIsNotMarked",
                 {"000", "320", "000"},
                 {"000", "010", "000"},
                 std::nullopt,
                 0}));

} // namespace
