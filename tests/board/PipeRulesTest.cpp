#include "board/PipeRules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Connections = PipeRules::Connections;
using platform::Vector2Int;

// Open sides at rotation 0 by type id, as the game's catalogue has them; 5 is a test-only
// stub open on TOP alone, the only way to build a dead end.
const std::map<int, Connections> PIECES{
    {1, {true, false, true, false}},  {2, {true, true, false, false}},
    {3, {true, true, true, false}},   {4, {true, true, true, true}},
    {5, {true, false, false, false}},
};

// A board written as level rows: one type digit and one rotation digit per cell.
struct Board {
    std::map<std::pair<int, int>, Connections> cells;

    Board(const std::vector<std::string>& elements, const std::vector<std::string>& rotations) {
        for (size_t r = 0; r < elements.size(); ++r) {
            for (size_t c = 0; c < elements[r].size(); ++c) {
                const int type = elements[r][c] - '0';
                if (type != 0) {
                    cells[{int(r), int(c)}] =
                        PipeRules::Rotated(PIECES.at(type), rotations[r][c] - '0');
                }
            }
        }
    }

    PipeRules::WalkResult Walk(Vector2Int start, Vector2Int end) const {
        return PipeRules::Walk(
            [this](Vector2Int at) -> const Connections* {
                auto it = cells.find({at.x, at.y});
                return it == cells.end() ? nullptr : &it->second;
            },
            start, end);
    }
};

TEST(PipeRulesRotation, RotationDigitsRepeatEveryFourTurns) {
    for (const auto& [type, open] : PIECES) {
        EXPECT_EQ(PipeRules::Rotated(open, 4), open) << "type " << type;
        EXPECT_EQ(PipeRules::Rotated(open, 9), PipeRules::Rotated(open, 1)) << "type " << type;
        // A clockwise turn undoes a counter-clockwise one.
        EXPECT_EQ(PipeRules::RotateConnections(PipeRules::RotateConnections(open, 1), -1), open)
            << "type " << type;
    }
}

TEST(PipeRulesRotation, CounterClockwiseTurnMovesTopToLeft) {
    // Corner TOP+RIGHT, one turn counter-clockwise: TOP -> LEFT, RIGHT -> TOP.
    EXPECT_EQ(PipeRules::RotateConnections(PIECES.at(1), 1),
              (Connections{true, false, false, true}));
    EXPECT_EQ(PipeRules::RotateConnections(PIECES.at(1), -1),
              (Connections{false, true, true, false}));
}

TEST(PipeRulesSteps, ExitIsTheHighestOpenSideOtherThanTheEntry) {
    struct Case {
        int type, rotation, entry, exit;
    };
    const Case cases[] = {
        {1, 0, PipeRules::CONNECTION_TOP, PipeRules::CONNECTION_RIGHT},
        {1, 0, PipeRules::CONNECTION_RIGHT, PipeRules::CONNECTION_TOP},
        {2, 0, PipeRules::CONNECTION_BOT, PipeRules::CONNECTION_TOP},
        {3, 0, PipeRules::CONNECTION_TOP, PipeRules::CONNECTION_RIGHT},
        {3, 1, PipeRules::CONNECTION_TOP, PipeRules::CONNECTION_LEFT},
        {3, 3, PipeRules::CONNECTION_LEFT, PipeRules::CONNECTION_RIGHT},
        {4, 0, PipeRules::CONNECTION_TOP, PipeRules::CONNECTION_LEFT},
        {4, 0, PipeRules::CONNECTION_LEFT, PipeRules::CONNECTION_RIGHT},
        {5, 0, PipeRules::CONNECTION_TOP, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PipeRules::GetPipeEnd(PipeRules::Rotated(PIECES.at(c.type), c.rotation), c.entry),
                  c.exit)
            << "type " << c.type << " rotation " << c.rotation << " entry " << c.entry;
    }
}

TEST(PipeRulesSteps, StepsAndOppositesOutsideTheSidesAreNeutral) {
    EXPECT_EQ(PipeRules::GetDirectionIndex(PipeRules::CONNECTION_TOP), Vector2Int(-1, 0));
    EXPECT_EQ(PipeRules::GetDirectionIndex(PipeRules::CONNECTION_RIGHT), Vector2Int(0, 1));
    EXPECT_EQ(PipeRules::GetDirectionIndex(-1), Vector2Int(0, 0));
    EXPECT_EQ(PipeRules::GetDirectionIndex(4), Vector2Int(0, 0));
    EXPECT_EQ(PipeRules::GetNextConnection(PipeRules::CONNECTION_LEFT),
              PipeRules::CONNECTION_RIGHT);
    EXPECT_EQ(PipeRules::GetNextConnection(-1), -1);
    EXPECT_EQ(PipeRules::GetNextConnection(4), -1);
}

struct WalkCase {
    const char* name;
    std::vector<std::string> elements, rotations;
    Vector2Int start, end;
    PipeRules::WalkEnd expected;
    Vector2Int at;
    size_t pathLength;
};

class PipeRulesWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(PipeRulesWalk, EndsWhereExpected) {
    const WalkCase& c = GetParam();
    const auto result = Board(c.elements, c.rotations).Walk(c.start, c.end);
    EXPECT_EQ(result.end, c.expected);
    EXPECT_EQ(result.at, c.at);
    EXPECT_EQ(result.path.size(), c.pathLength);
}

using WE = PipeRules::WalkEnd;
INSTANTIATE_TEST_SUITE_P(
    Boards, PipeRulesWalk,
    testing::Values(
        WalkCase{"StraightUpright", {"2", "2"}, {"0", "0"}, {0, 0}, {2, 0}, WE::Solved, {2, 0}, 2},
        WalkCase{
            "StraightHalfTurned", {"2", "2"}, {"2", "6"}, {0, 0}, {2, 0}, WE::Solved, {2, 0}, 2},
        WalkCase{"StraightLyingDoesNotTakeWater",
                 {"2", "2"},
                 {"1", "0"},
                 {0, 0},
                 {2, 0},
                 WE::NotFacing,
                 {0, 0},
                 0},
        WalkCase{"NoPieceOnStart", {"02"}, {"00"}, {0, 0}, {2, 0}, WE::NoPiece, {0, 0}, 0},
        WalkCase{
            "RunsOntoEmptyCell", {"2", "0"}, {"0", "0"}, {0, 0}, {2, 0}, WE::NoPiece, {1, 0}, 1},
        WalkCase{"NextPieceTurnedAway", {"12"}, {"00"}, {0, 0}, {0, 2}, WE::NotFacing, {0, 1}, 1},
        WalkCase{"EndCellWithoutPiece", {"1"}, {"0"}, {0, 0}, {0, 1}, WE::Solved, {0, 1}, 1},
        // The piece on the end cell does not face the water and is never looked at.
        WalkCase{"EndCellWithPiece", {"12"}, {"00"}, {0, 0}, {0, 1}, WE::Solved, {0, 1}, 1},
        WalkCase{"CrossLeavesByLeft", {"04"}, {"00"}, {0, 1}, {0, 0}, WE::Solved, {0, 0}, 1},
        WalkCase{"TeeLeavesByRight", {"3"}, {"0"}, {0, 0}, {0, 1}, WE::Solved, {0, 1}, 1},
        WalkCase{"DeadEnd", {"2", "5"}, {"0", "0"}, {0, 0}, {4, 8}, WE::DeadEnd, {1, 0}, 2},
        // Around the start and back into it from the top.
        WalkCase{"RingAroundTheStart",
                 {"011", "022", "011"},
                 {"032", "000", "001"},
                 {1, 1},
                 {4, 8},
                 WE::Loop,
                 {1, 1},
                 6},
        // A cross sends the water round a small ring and back into itself from below.
        WalkCase{"RingThroughACross",
                 {"00", "14", "11"},
                 {"00", "30", "01"},
                 {1, 1},
                 {4, 8},
                 WE::Loop,
                 {1, 1},
                 4},
        // The water leaves the cross to the left, runs round a ring back into the tee from
        // above and would cross the cross again, left to right, into the end cell: a second
        // visit of the tee ends the walk first, though it enters from another side.
        WalkCase{"SecondVisitFromAnotherSide",
                 {"110", "234", "110"},
                 {"320", "000", "010"},
                 {1, 2},
                 {1, 3},
                 WE::Loop,
                 {1, 1},
                 7}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

} // namespace
