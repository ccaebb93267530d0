#pragma once
// The fewest taps that make the water reach the end cell, with one list of taps that does it,
// and every route that a budget of taps can buy.
#include "board/LevelBoard.h"

#include <optional>
#include <stdexcept>
#include <vector>

class LevelSolver {
public:
    using Route = std::vector<platform::Vector2Int>; // the cells the water passes, in order

    struct Solution {
        int turns = 0;
        std::vector<platform::Vector2Int> taps; // in order; a cell turned k times appears k times
        Route route;
    };
    struct PricedRoute {
        Route route;
        int turns = 0; // the fewest taps that send the water along it
    };

    // The search stopped at its node limit before it could tell; an adversarial board can
    // hold more water walks than are worth trying.
    class GaveUp : public std::runtime_error {
    public:
        GaveUp() : std::runtime_error("gave up: the board has too many water walks to try") {}
    };
    static constexpr long NODE_LIMIT = 2'000'000;

    // Exact: each tap turns one piece a quarter turn counter-clockwise, a piece costs the turns
    // it needs from its starting rotation, pieces the water never reaches cost nothing, and
    // the water passes each cell at most once. None when no rotation of the pieces solves the
    // board; throws GaveUp past `nodeLimit` steps of the search.
    static std::optional<Solution> Solve(const LevelBoard& board,
                                         platform::Vector2Int start = LevelBoard::Start(),
                                         platform::Vector2Int end = LevelBoard::End(),
                                         long nodeLimit = NODE_LIMIT);

    // Every route that `maxTurns` taps can open, cheapest first, at most `atMost` of them;
    // throws GaveUp past `nodeLimit` steps.
    static std::vector<PricedRoute> Routes(const LevelBoard& board, int maxTurns, int atMost,
                                           platform::Vector2Int start = LevelBoard::Start(),
                                           platform::Vector2Int end = LevelBoard::End(),
                                           long nodeLimit = NODE_LIMIT);
};
