#pragma once
// The endless boards' maker: the level generator at run time, aimed at an effort tier.
#include "levels/Level.h"

#include <cstdint>
#include <optional>

namespace EndlessMaker {

// A board for tier 0 (easy), 1 (medium) or 2 (hard); the same seed and tier give the same
// board. None when the generator could not make one.
std::optional<Level> Make(std::uint64_t seed, int tier);

} // namespace EndlessMaker
