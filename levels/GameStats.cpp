/*
 * Keeps the progress counters as integers in SaveManager, under a fixed key or that key followed
 * by a pack number. Nothing is cached here, so each getter reads the store again. The pack totals
 * and the overall total are linked: AddTotalScore goes through the pack's SetTotalScore, which
 * also raises the overall one.
 */
#include "levels/GameStats.h"

#include "levels/SaveManager.h"

#include <limits>
#include <string>

namespace {
// Totals only grow, and the overall one by a pack's whole total at every win: over a long
// life of play it would wrap into a negative number, so it stops at the largest int instead.
int Plus(int a, int b) {
    // Added in the wider type, because an int sum would overflow before it could be tested:
    // 2147483000 + 1000 gives 2147484000, which is returned as 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
// No separator is put between prefix and number; changing this form would orphan the values
// already saved.
std::string Key(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}
std::string Key(std::string_view prefix) {
    return std::string(prefix);
}
} // namespace

int GameStats::LastPackPlayed() {
    return SaveManager::LoadInt(Key(LAST_PACK_PLAYED));
}
void GameStats::SetLastPackPlayed(int packID) {
    SaveManager::SaveInt(Key(LAST_PACK_PLAYED), packID);
}

int GameStats::GetLastLevelPlayed(int packID) {
    return SaveManager::LoadInt(Key(LAST_LEVEL_PLAYED, packID));
}
void GameStats::SetLastLevelPlayed(int packID, int value) {
    SaveManager::SaveInt(Key(LAST_LEVEL_PLAYED, packID), value);
}

int GameStats::GetTotalScore(int packID) {
    return SaveManager::LoadInt(Key(TOTAL_SCORE_KEY, packID));
}

// The overall total grows by the full score passed in, not by the change in the pack's total, so
// storing the same score twice adds it twice.
void GameStats::SetTotalScore(int packID, int score) {
    SaveManager::SaveInt(Key(TOTAL_SCORE_KEY, packID), score);
    SetTotalScore(Plus(TotalScore(), score));
}

// With a pack total of 100, adding 50 stores 150 for the pack and raises the overall total by 150.
void GameStats::AddTotalScore(int packID, int score) {
    SetTotalScore(packID, Plus(score, GetTotalScore(packID)));
}

int GameStats::TotalScore() {
    return SaveManager::LoadInt(Key(TOTAL_SCORE_KEY));
}
void GameStats::SetTotalScore(int value) {
    SaveManager::SaveInt(Key(TOTAL_SCORE_KEY), value);
}

int GameStats::GetLastLevelUnlocked(int pack) {
    return SaveManager::LoadInt(Key(LEVEL_UNLOCKED_KEY, pack));
}
void GameStats::SetLastLevelUnlocked(int pack, int value) {
    SaveManager::SaveInt(Key(LEVEL_UNLOCKED_KEY, pack), value);
}

int GameStats::LastPackUnlocked() {
    return SaveManager::LoadInt(Key(PACK_UNLOCKED_KEY));
}
void GameStats::SetLastPackUnlocked(int pack) {
    SaveManager::SaveInt(Key(PACK_UNLOCKED_KEY), pack);
}
