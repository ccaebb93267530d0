/*
 * Computes move budgets and keeps a level's progress in the preference store. The progress keys
 * are built from the level's id and pack, so both must be set before a call that touches progress.
 * Nothing read is cached: each query goes back to SaveManager.
 */
#include "levels/Level.h"

#include "levels/SaveManager.h"

#include <cmath>
#include <limits>

int Level::MoveBudget(int moves, float multiplier) {
    const float product = multiplier * static_cast<float>(moves);
    if (std::isnan(product))
        return 0;
    // 2^31 is exact in float; the largest int is not, so compare against the bound itself.
    constexpr float LIMIT = 2147483648.0f;
    if (product >= LIMIT)
        return std::numeric_limits<int>::max();
    if (product <= -LIMIT)
        return std::numeric_limits<int>::min();
    // In range by now, so the cast is defined: 1.5 * 5 = 7.5 gives 7, and -7.5 gives -7.
    return static_cast<int>(product);
}

// Level id 3 of pack 1 ends in 31; another order would lose the progress already stored.
std::string Level::SaveKey() const {
    return std::string(SAVE_KEY) + std::to_string(id) + std::to_string(packID);
}

std::string Level::ScoreSaveKey() const {
    return SaveKey() + std::string(SCORE_KEY);
}

std::string Level::StarsSaveKey() const {
    return SaveKey() + std::string(STARS_KEY);
}

int Level::MaxScore() const {
    return SaveManager::LoadInt(ScoreSaveKey());
}

int Level::MaxStars() const {
    return SaveManager::LoadInt(StarsSaveKey());
}

bool Level::Locked() const {
    // Read first even for level 0, so its key exists like every other level's.
    if (SaveManager::LoadInt(SaveKey()) != 0)
        return unavailable;
    // No unlock is stored here, so only id 0 can be open.
    return unavailable || id != 0;
}

bool Level::UnlockStored() const {
    return SaveManager::LoadInt(SaveKey()) != 0;
}

void Level::SetLocked(bool locked) const {
    SaveManager::SaveInt(SaveKey(), locked ? 0 : 1);
}

void Level::SaveMaxScore(int score) const {
    if (MaxScore() < score)
        SaveManager::SaveInt(ScoreSaveKey(), score);
}

void Level::SaveMaxStars(int count) const {
    if (MaxStars() < count)
        SaveManager::SaveInt(StarsSaveKey(), count);
}
