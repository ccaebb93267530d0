#pragma once
// The taps that solve a level, by the level tool's exact solver: the board tests and the scene
// and flow tests play shipped levels to their end with them.
#include "board/LevelBoard.h"
#include "levels/Level.h"
#include "levels/generation/LevelSolver.h"

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

inline std::vector<platform::Vector2Int> SolvingTaps(const Level& level) {
    std::vector<LevelBoard::Problem> problems;
    const LevelBoard board = LevelBoard::FromRows(level.elements, level.rotations, problems);
    EXPECT_TRUE(problems.empty());
    const auto solution = LevelSolver::Solve(board);
    EXPECT_TRUE(solution.has_value());
    return solution ? solution->taps : std::vector<platform::Vector2Int>{};
}

} // namespace testsupport
