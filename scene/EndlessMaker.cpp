#include "scene/EndlessMaker.h"

#include "levels/LevelLoader.h"
#include "levels/generation/PackPlan.h"

#include <algorithm>

namespace EndlessMaker {

std::optional<Level> Make(std::uint64_t seed, int tier) {
    const auto made = PackPlan::Endless(seed, static_cast<PackPlan::Tier>(std::clamp(tier, 0, 2)));
    if (!made)
        return std::nullopt;
    // Read back through the loader, so the board is exactly what a level file of it would be.
    Level level = LevelLoader::LoadLevel(made->text);
    level.id = 0;
    level.packID = -1; // no pack: nothing of it is stored under a level's keys
    return level;
}

} // namespace EndlessMaker
