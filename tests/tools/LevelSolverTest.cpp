#include "tools/levels/LevelSolver.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::Vector2Int;

LevelBoard MakeBoard(const std::vector<std::string>& elements,
                     const std::vector<std::string>& rotations) {
    std::vector<LevelBoard::Problem> problems;
    LevelBoard board = LevelBoard::FromRows(elements, rotations, problems);
    EXPECT_TRUE(problems.empty());
    return board;
}

// The taps of a solution, played on the board, must carry the water, one tap per turn.
void ExpectTapsSolve(LevelBoard board, const LevelSolver::Solution& solution, Vector2Int start,
                     Vector2Int end) {
    EXPECT_EQ(int(solution.taps.size()), solution.turns);
    for (const auto& tap : solution.taps) {
        board.Tap(tap);
    }
    EXPECT_EQ(board.Walk(start, end).end, PipeRules::WalkEnd::Solved);
}

// The board of the level-format example: one forced route of eleven pieces.
const std::vector<std::string> EXAMPLE_ELEMENTS{"30000000", "12210000", "00020000", "00012221",
                                                "00000003"};
const std::vector<std::string> EXAMPLE_ROTATIONS{"00000000", "10130000", "00000000", "00030220",
                                                 "00000001"};

TEST(LevelSolver, CountsTheTurnsOfAForcedRoute) {
    // By hand, along the route: 3 + 1 + 0 + 3 + 0 on the second and third rows, 1 + 1 + 1 + 1 + 2
    // across the fourth, and 3 for the tee in the corner.
    const LevelBoard board = MakeBoard(EXAMPLE_ELEMENTS, EXAMPLE_ROTATIONS);
    const auto solution = LevelSolver::Solve(board);
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->turns, 16);
    ExpectTapsSolve(board, *solution, LevelBoard::Start(), LevelBoard::End());
}

TEST(LevelSolver, DecoysAndTheShorterTurnOfAStraightCostNothingExtra) {
    // A straight lying flat needs one turn, never three; the tees off the route are free.
    const LevelBoard board = MakeBoard({"233", "122"}, {"123", "221"});
    const auto solution = LevelSolver::Solve(board, {0, 0}, {1, 3});
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->turns, 4);
    EXPECT_EQ(solution->taps, (std::vector<Vector2Int>{{0, 0}, {1, 0}, {1, 0}, {1, 1}}));
}

TEST(LevelSolver, PaysOnceForAPieceTheWaterPassesTwice) {
    // The cross at (1, 2) sends the water left; only a loop back through the tee at (1, 1)
    // enters the cross again from the left and lets it out to the right. The tee needs three
    // turns and carries the water twice in that one rotation.
    const LevelBoard board = MakeBoard({"110", "234", "110"}, {"000", "110", "000"});
    const auto solution = LevelSolver::Solve(board, {1, 2}, {1, 3});
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->turns, 10);
    ExpectTapsSolve(board, *solution, {1, 2}, {1, 3});
}

TEST(LevelSolver, AlreadySolvedBoardNeedsNoTap) {
    const LevelBoard board = MakeBoard({"2", "1"}, {"0", "0"});
    const auto solution = LevelSolver::Solve(board, {0, 0}, {1, 1});
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->turns, 0);
    EXPECT_TRUE(solution->taps.empty());
}

TEST(LevelSolver, ReportsBoardsThatCannotBeSolved) {
    auto deadEnd = EXAMPLE_ELEMENTS;
    deadEnd[4][7] = '2'; // a straight cannot turn the water towards the cactus
    EXPECT_FALSE(LevelSolver::Solve(MakeBoard(deadEnd, EXAMPLE_ROTATIONS)));
    auto noStart = EXAMPLE_ELEMENTS;
    noStart[1][0] = '0';
    EXPECT_FALSE(LevelSolver::Solve(MakeBoard(noStart, EXAMPLE_ROTATIONS)));
    // A cross sends water from the top to its left, here off the board, whatever its turn.
    EXPECT_FALSE(LevelSolver::Solve(MakeBoard({"44", "44"}, {"00", "00"}), {0, 1}, {2, 3}));
}

// Every combination of rotations, tried one by one: slow but plainly right.
int BruteForce(const LevelBoard& board, Vector2Int start, Vector2Int end) {
    std::vector<Vector2Int> cells;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            if (board.At({r, c}).type != 0) {
                cells.push_back({r, c});
            }
        }
    }
    int best = -1;
    LevelBoard work = board;
    std::function<void(size_t, int)> visit = [&](size_t i, int cost) {
        if (best >= 0 && cost >= best) {
            return;
        }
        if (i == cells.size()) {
            if (work.Walk(start, end).end == PipeRules::WalkEnd::Solved) {
                best = cost;
            }
            return;
        }
        const int type = board.At(cells[i]).type;
        const int period = type == 2 ? 2 : type == 4 ? 1 : 4;
        const auto original = work.At(cells[i]);
        for (int k = 0; k < period; ++k) {
            visit(i + 1, cost + k);
            work.Tap(cells[i]);
        }
        work.Set(cells[i], original);
    };
    visit(0, 0);
    return best;
}

TEST(LevelSolver, AgreesWithTryingEveryRotationOnSmallBoards) {
    std::mt19937 random(20240611);
    int solvable = 0;
    for (int round = 0; round < 300; ++round) {
        LevelBoard board(3, 3);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Mostly pieces, corners a little more often: empty 1, corner 3, others 2 in 10.
                const int roll = int(random() % 10);
                board.Set({r, c}, {roll == 0 ? 0 : 1 + roll % 4, int(random() % 4)});
            }
        }
        if (board.At({0, 0}).type == 0) {
            board.Set({0, 0}, {3, int(random() % 4)});
        }
        const Vector2Int end{2, 3};
        const int expected = BruteForce(board, {0, 0}, end);
        const auto solution = LevelSolver::Solve(board, {0, 0}, end);
        SCOPED_TRACE("round " + std::to_string(round) + ":\n" + board.ToFileText(0));
        if (expected < 0) {
            EXPECT_FALSE(solution);
            continue;
        }
        ++solvable;
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->turns, expected);
        ExpectTapsSolve(board, *solution, {0, 0}, end);
    }
    // The sample must exercise the solver, not only its refusals.
    EXPECT_GT(solvable, 40);
}

} // namespace
