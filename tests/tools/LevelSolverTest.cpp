#include "levels/generation/LevelSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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

TEST(LevelSolver, NoRoutePassesAPieceTwice) {
    // Only a loop that runs through the tee at (1, 1) twice would let the cross at (1, 2)
    // carry the water out to the right; a second visit ends the walk, so nothing solves it.
    const LevelBoard board = MakeBoard({"110", "234", "110"}, {"000", "110", "000"});
    EXPECT_FALSE(LevelSolver::Solve(board, {1, 2}, {1, 3}));
    EXPECT_TRUE(LevelSolver::Routes(board, 100, 10, {1, 2}, {1, 3}).empty());
}

TEST(LevelSolver, GivesUpAtItsNodeLimit) {
    LevelBoard full(LevelBoard::ROWS, LevelBoard::COLUMNS);
    for (int r = 0; r < LevelBoard::ROWS; ++r) {
        for (int c = 0; c < LevelBoard::COLUMNS; ++c) {
            full.Set({r, c}, {3, (r + c) % 4});
        }
    }
    // The shortest route has eleven pieces: five steps of the search cannot find one.
    EXPECT_THROW(LevelSolver::Solve(full, LevelBoard::Start(), LevelBoard::End(), 5),
                 LevelSolver::GaveUp);
    EXPECT_THROW(LevelSolver::Routes(full, 100, 1000, LevelBoard::Start(), LevelBoard::End(), 5),
                 LevelSolver::GaveUp);
    EXPECT_TRUE(LevelSolver::Solve(full));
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

// Every combination of rotations, tried one by one: slow but plainly right. Gives each route
// that solves the board with the fewest turns that open it.
using RouteKey = std::vector<std::pair<int, int>>;
RouteKey Key(const std::vector<Vector2Int>& route) {
    RouteKey key;
    for (const auto& at : route) {
        key.push_back({at.x, at.y});
    }
    return key;
}

std::map<RouteKey, int> BruteForce(const LevelBoard& board, Vector2Int start, Vector2Int end) {
    std::vector<Vector2Int> cells;
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            if (board.At({r, c}).type != 0) {
                cells.push_back({r, c});
            }
        }
    }
    std::map<RouteKey, int> routes;
    LevelBoard work = board;
    std::function<void(size_t, int)> visit = [&](size_t i, int cost) {
        if (i == cells.size()) {
            const auto walk = work.Walk(start, end);
            if (walk.end == PipeRules::WalkEnd::Solved) {
                auto [it, fresh] = routes.emplace(Key(walk.path), cost);
                it->second = std::min(it->second, cost);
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
    return routes;
}

TEST(LevelSolver, AgreesWithTryingEveryRotationOnSmallBoards) {
    std::mt19937 random(20240611);
    int solvable = 0, severalRoutes = 0;
    for (int round = 0; round < 300; ++round) {
        LevelBoard board(3, 3);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Mostly pieces, tees and corners more often, so that boards with several
                // routes come up: empty 1, corner 3, straight 2, tee 3, cross 1 in 10.
                static constexpr int TYPES[10] = {0, 1, 1, 1, 2, 2, 3, 3, 3, 4};
                board.Set({r, c}, {TYPES[random() % 10], int(random() % 4)});
            }
        }
        if (board.At({0, 0}).type == 0) {
            board.Set({0, 0}, {3, int(random() % 4)});
        }
        const Vector2Int end{2, 3};
        const auto expected = BruteForce(board, {0, 0}, end);
        const auto solution = LevelSolver::Solve(board, {0, 0}, end);
        const auto routes = LevelSolver::Routes(board, 100, 1000, {0, 0}, end);
        SCOPED_TRACE("round " + std::to_string(round) + ":\n" + board.ToFileText(0));
        ASSERT_EQ(routes.size(), expected.size());
        for (const auto& route : routes) {
            ASSERT_TRUE(expected.count(Key(route.route)));
            EXPECT_EQ(route.turns, expected.at(Key(route.route)));
        }
        if (expected.empty()) {
            EXPECT_FALSE(solution);
            continue;
        }
        ++solvable;
        severalRoutes += expected.size() > 1 ? 1 : 0;
        ASSERT_TRUE(solution);
        EXPECT_EQ(solution->turns, routes.front().turns);
        EXPECT_EQ(solution->route, routes.front().route);
        ExpectTapsSolve(board, *solution, {0, 0}, end);
        // A budget of the fewest turns opens only the routes that cost that much.
        const auto cheapest = LevelSolver::Routes(board, solution->turns, 1000, {0, 0}, end);
        EXPECT_TRUE(std::all_of(cheapest.begin(), cheapest.end(),
                                [&](const auto& r) { return r.turns == solution->turns; }));
    }
    // The sample must exercise the solver, not only its refusals.
    EXPECT_GT(solvable, 40);
    EXPECT_GT(severalRoutes, 5);
}

} // namespace
