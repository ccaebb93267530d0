/*
 * Works out progress from the levels' stored scores, stars and locks, keeping no state of its own.
 * ContinueFrom scans the packs with Open and Won, and the total StarsOf sums the per-pack one.
 * Pack and level numbers are positions in the vectors.
 */
#include "levels/PackProgress.h"

#include <algorithm>

namespace PackProgress {

bool Won(const std::vector<Pack>& packs, std::size_t pack, std::size_t level) {
    const std::vector<Level>& levels = packs.at(pack).levels;
    const Level& record = levels.at(level);
    if (record.MaxStars() > 0 || record.MaxScore() > 0)
        return true;
    // Returns either way, so the next pack is consulted for a pack's last level only.
    if (level + 1 < levels.size())
        return !levels[level + 1].Locked();
    return pack + 1 < packs.size() && !packs[pack + 1].levels.empty() &&
           packs[pack + 1].levels.front().UnlockStored();
}

bool Open(const Pack& pack, const Level& level) {
    return !pack.locked && !pack.missing && !level.Locked();
}

std::size_t FirstAvailable(const Pack& pack, std::size_t from) {
    while (from < pack.levels.size() && pack.levels[from].unavailable)
        ++from;
    // A start past the end gives the count: from 9 in a pack of 5 returns 5.
    return std::min(from, pack.levels.size());
}

Stars StarsOf(const Pack& pack) {
    Stars stars;
    // The clamp keeps earned within possible: a stored 7 counts as 3, a negative as 0.
    for (const Level& level : pack.levels)
        stars.earned += std::clamp(level.MaxStars(), 0, STARS_PER_LEVEL);
    stars.possible = STARS_PER_LEVEL * static_cast<int>(pack.levels.size());
    return stars;
}

Stars StarsOf(const std::vector<Pack>& packs) {
    Stars all;
    for (const Pack& pack : packs) {
        const Stars stars = StarsOf(pack);
        all.earned += stars.earned;
        all.possible += stars.possible;
    }
    return all;
}

platform::Vector2Int ContinueFrom(const std::vector<Pack>& packs, platform::Vector2Int last) {
    const std::size_t count = packs.size();
    for (std::size_t step = 0; step < count; ++step) {
        // With three packs and last.x 2 the order is 2, 0, 1. An empty list never gets here, so
        // count is not zero.
        const std::size_t pack = (static_cast<std::size_t>(last.x) + step) % count;
        const std::vector<Level>& levels = packs[pack].levels;
        for (std::size_t level = 0; level < levels.size(); ++level)
            if (Open(packs[pack], levels[level]) && !Won(packs, pack, level))
                return {static_cast<int>(pack), static_cast<int>(level)};
    }
    return last;
}

bool IsFinalLevel(const std::vector<Pack>& packs, platform::Vector2Int address) {
    const auto last = std::find_if(packs.rbegin(), packs.rend(),
                                   [](const Pack& pack) { return !pack.levels.empty(); });
    if (last == packs.rend())
        return false;
    // For packs of 5, 5 and 0 levels the distance to rend is 2, giving pack 1.
    const auto pack = static_cast<int>(std::distance(last, packs.rend()) - 1);
    return address.x == pack && address.y == static_cast<int>(last->levels.size()) - 1;
}

} // namespace PackProgress
