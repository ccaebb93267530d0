#pragma once
// Makes new levels: a water route from the start cell to the cactus, pieces that carry it,
// decoys around it, scrambled rotations and a budget measured against the solver.
#include "tools/levels/LevelBoard.h"

#include <cstdint>
#include <optional>
#include <random>

class LevelGenerator {
public:
    struct Settings {
        // 1 (first steps) to 10 (hardest): longer routes, more decoys, junction pieces on the
        // route, fewer spare moves.
        float difficulty = 1;
        float movesMultiplier = 2; // the level controller's default
    };
    struct Result {
        LevelBoard board;
        int fewest = 0;
        int moves = 0;  // the file's move count
        int budget = 0; // floor(movesMultiplier * moves), at least `fewest`
        std::string text;
    };

    explicit LevelGenerator(std::uint32_t seed) : m_random(seed) {}
    // None only when no level could be made in a generous number of tries.
    std::optional<Result> Make(const Settings& settings);

    // The move budget the game gives a move count, in the game's own single precision.
    static int Budget(int moves, float multiplier);

private:
    std::optional<std::vector<platform::Vector2Int>> Route(int minLength, int maxLength);
    int Roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    float Chance() { return std::uniform_real_distribution<float>(0, 1)(m_random); }

    std::mt19937 m_random;
};
