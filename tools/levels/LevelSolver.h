#pragma once
// The fewest taps that make the water reach the end cell, with one list of taps that does it.
#include "tools/levels/LevelBoard.h"

#include <optional>
#include <vector>

class LevelSolver {
public:
    struct Solution {
        int turns = 0;
        std::vector<platform::Vector2Int> taps; // in order; a cell turned k times appears k times
    };

    // Exact: each tap turns one piece a quarter turn counter-clockwise, a piece costs the turns
    // it needs from its starting rotation, and pieces the water never reaches cost nothing.
    // None when no rotation of the pieces solves the board.
    static std::optional<Solution> Solve(const LevelBoard& board,
                                         platform::Vector2Int start = LevelBoard::Start(),
                                         platform::Vector2Int end = LevelBoard::End());
};
