#pragma once
// How the shipped packs are assembled from the generator's candidates, and the effort targets
// that endless boards are made to.
#include "levels/generation/LevelGenerator.h"

#include <cstdint>
#include <optional>
#include <vector>

class PackPlan {
public:
    static constexpr int PACKS = 8, LEVELS_PER_PACK = 20;
    static constexpr int CANDIDATES = 60; // kept per slot, of those that keep the guarantees

    // Difficulty and effort aimed at for slot `slot` of all the packs' levels (0 = Pack1/1).
    static float SlotDifficulty(int slot);
    static float SlotEffort(int slot);

    // Every pack, each ordered by rising effort; none when a slot found no candidate.
    static std::optional<std::vector<std::vector<LevelGenerator::Result>>>
    Assemble(std::uint32_t seed);

    // Kendall's tau-b of `values` against their positions: 1 when they only rise.
    static double KendallTau(const std::vector<int>& values);
    static double Median(std::vector<int> values);

    // Endless boards: easy, medium and hard aim at the efforts of the packs' first, middle and
    // last stretches. The same seed and tier always give the same board.
    enum class Tier { Easy = 0, Medium = 1, Hard = 2 };
    // A 64-bit seed folds to the generator's 32 bits; seeds below 2^32 are taken as they are.
    static std::optional<LevelGenerator::Result> Endless(std::uint64_t seed, Tier tier);
};
