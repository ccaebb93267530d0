#pragma once
// What the stored progress says across the packs: whether a level is won, the stars earned
// against those there are, and where play goes on. Every call reads the preference store.
#include "levels/Pack.h"
#include "platform/core/Maths.h"

#include <cstddef>
#include <vector>

namespace PackProgress {

// A level's stars count at most the three a screen shows.
constexpr int STARS_PER_LEVEL = 3;

// A won level has a best score or stars, or opened the level after it (a win on the last move
// scores nothing and earns no star, but it opens the next level all the same); for the last
// level of a pack that is the next pack's first.
bool Won(const std::vector<Pack>& packs, std::size_t pack, std::size_t level);

// Open to play: its pack is there and open, and so is the level.
bool Open(const Pack& pack, const Level& level);

// The first level at `from` or after it whose file was not refused; the level count when none.
// Unlocking and going on step over the refused ones.
std::size_t FirstAvailable(const Pack& pack, std::size_t from);

struct Stars {
    int earned = 0;
    int possible = 0;
};
Stars StarsOf(const Pack& pack);
Stars StarsOf(const std::vector<Pack>& packs);

// Where Continue goes on from the level last played (pack in x, level in y): the first open
// level of that pack not yet won; when the pack is all won, the same in the packs after it
// (round to the first); when every open level is won, the level last played.
platform::Vector2Int ContinueFrom(const std::vector<Pack>& packs, platform::Vector2Int last);

// The last level of the last pack that has levels: winning it finishes the game.
bool IsFinalLevel(const std::vector<Pack>& packs, platform::Vector2Int address);

} // namespace PackProgress
