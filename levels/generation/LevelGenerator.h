#pragma once
// Makes new levels: a water route from the start cell to the cactus, pieces that carry it,
// decoys that tempt the water off it, scrambled rotations, and a budget from the decisions the
// level asks for. Every level it returns keeps the guarantees of `LevelGuarantees`.
#include "levels/generation/LevelSolver.h"
#include "levels/generation/LevelTraits.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

class LevelGenerator {
public:
    struct Settings {
        // 1 (first steps) to 10 (hardest): longer routes, more forks and decoys, junction
        // pieces on the route, longer wrong branches.
        float difficulty = 1;
        float movesMultiplier = 2; // the level controller's default
    };
    struct Result {
        LevelBoard board;
        LevelSolver::Route route; // the planted route, the only one the budget can open
        int fewest = 0;
        int moves = 0;        // the file's move count
        int budget = 0;       // floor(movesMultiplier * moves)
        int effort = 0;       // FollowTheWaterTaps
        float difficulty = 1; // as asked, clamped to 1..10
        LevelTraits traits;
        std::string text;
    };

    // How random numbers become choices. The standard library's distributions are its own
    // business and differ between libraries; the portable draws are ours, from the generator's
    // raw output alone, so a seed gives the same level in every build (the daily board must).
    // The shipped packs were made with the library's.
    enum class Draws { Library, Portable };

    explicit LevelGenerator(std::uint32_t seed, Draws draws = Draws::Library)
        : m_random(seed), m_draws(draws) {}
    // One candidate; none when this try did not give a level that keeps the guarantees (a try
    // takes well under a millisecond, so callers simply try again).
    std::optional<Result> Try(const Settings& settings);
    // Tries until one level comes out; none only after a generous number of tries.
    std::optional<Result> Make(const Settings& settings);

    // The move budget the game gives a move count, in the game's own single precision.
    static int Budget(int moves, float multiplier);
    // The smallest move count whose budget holds the fewest turns plus the spare taps a level
    // with `forks` forks earns at `difficulty`.
    static int MovesFor(int fewest, int forks, float difficulty, float multiplier);

private:
    std::optional<std::vector<platform::Vector2Int>> Route(int minLength, int maxLength);
    void PlaceDecoys(LevelBoard& board, const std::vector<platform::Vector2Int>& route, float t);
    int Roll(int lo, int hi);
    float Chance();
    template <class T> void Shuffle(std::vector<T>& items);
    // Uniform in [0, n), n > 0, by rejection from the 32-bit raw output.
    std::uint32_t Below(std::uint32_t n);

    std::mt19937 m_random;
    Draws m_draws;
};

// What every generated level keeps, and what `check` proves of a shipped one.
struct LevelGuarantees {
    // Fewest forks at a difficulty: one for the first steps, six for the hardest.
    static int MinForks(float difficulty);
    static constexpr int MIN_WRONG_BRANCH = 3;
    // Fewer differing cells than this make two levels near-copies.
    static constexpr int MIN_DIFFERENT_CELLS = 10;

    // The faults of a level against its planted route; empty when it keeps every guarantee.
    static std::vector<std::string> Faults(const LevelBoard& board,
                                           const LevelSolver::Route& planted, int budget,
                                           float difficulty);
    static int DifferentCells(const LevelBoard& a, const LevelBoard& b);
};
