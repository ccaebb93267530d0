/*
 * Checks how scores, stars, locks and last-played marks travel through GameStats and Level into
 * the preference store and back. The tests write through these classes and read the result either
 * the same way or, to pin the exact key strings, through SaveManager. They count on a store
 * without earlier progress, since the expected totals start from zero. Levels here are bare values
 * with an id and a pack id, the two numbers their keys are built from.
 */
#include "SaveManagerTestFixture.h"

#include "levels/GameStats.h"
#include "levels/Level.h"
#include "levels/SaveManager.h"

#include <limits>

using namespace persistence_test;

namespace {

using GameStatsTest = EngineFixture;

Level MakeLevel(int id, int packID) {
    Level level;
    level.id = id;
    level.packID = packID;
    return level;
}

TEST_F(GameStatsTest, PackTotalsAndTheOverallTotalAfterTwoWins) {
    GameStats::SetTotalScore(0, GameStats::GetTotalScore(0) + 100);
    EXPECT_EQ(GameStats::GetTotalScore(0), 100);
    EXPECT_EQ(GameStats::TotalScore(), 100);
    // Adds to the stored 100, which makes the pack total 150, and that 150 then goes onto the
    // overall 100.
    GameStats::AddTotalScore(0, 50);
    EXPECT_EQ(GameStats::GetTotalScore(0), 150);
    // The overall total grows by the pack's whole new total, not by the win.
    EXPECT_EQ(GameStats::TotalScore(), 250);
    EXPECT_EQ(GameStats::GetTotalScore(1), 0);
}

TEST_F(GameStatsTest, KeysArePrefixPlusNumbersWithoutSeparator) {
    // The level id comes before the pack id, so id 3 in pack 0 ends in "30"; the score and stars
    // keys append their own suffix to that.
    const Level level = MakeLevel(3, 0);
    EXPECT_EQ(level.SaveKey(), "K@@Z<XXxAACVV.AA30");
    EXPECT_EQ(level.ScoreSaveKey(), "K@@Z<XXxAACVV.AA30ZaZAASCRA");
    EXPECT_EQ(level.StarsSaveKey(), "K@@Z<XXxAACVV.AA30ss1ZSvCRA");
    // Two digits of pack id make the key ambiguous: these two levels share their progress.
    EXPECT_EQ(MakeLevel(1, 10).SaveKey(), MakeLevel(11, 0).SaveKey());

    GameStats::SetLastLevelPlayed(1, 4);
    GameStats::SetTotalScore(2, 30);
    GameStats::SetLastLevelUnlocked(-1, 6);
    GameStats::SetLastPackUnlocked(2);
    GameStats::SetLastPackPlayed(1);
    EXPECT_EQ(SaveManager::LoadInt("sf6fx85SSSXX1"), 4);
    EXPECT_EQ(SaveManager::LoadInt("46c46cz65aaa211412zxc2"), 30);
    // The overall total uses the pack total's key without a number, so it must never gain a suffix
    // of its own.
    EXPECT_EQ(SaveManager::LoadInt("46c46cz65aaa211412zxc"), 30);
    EXPECT_EQ(SaveManager::LoadInt("65zzxcaFFFZXC@@#$!@AD-1"), 6);
    EXPECT_EQ(SaveManager::LoadInt("6222zxcaFFFZXC@@#$!@AD"), 2);
    EXPECT_EQ(SaveManager::LoadInt("89asczzzzzzzxX"), 1);
}

TEST_F(GameStatsTest, OnlyTheFirstLevelOfAPackStartsOpen) {
    const Level first = MakeLevel(0, 2);
    const Level second = MakeLevel(1, 2);
    EXPECT_FALSE(first.Locked());
    EXPECT_TRUE(Store().HasKey(first.SaveKey())); // read even though the answer is fixed
    EXPECT_EQ(SaveManager::LoadInt(first.SaveKey()), 0);
    EXPECT_TRUE(second.Locked());

    second.SetLocked(false);
    EXPECT_FALSE(second.Locked());
    // A stored 1 means open and 0 means locked, so a level whose key was never set counts as
    // locked.
    EXPECT_EQ(SaveManager::LoadInt(second.SaveKey()), 1);
    second.SetLocked(true);
    EXPECT_TRUE(second.Locked());
    // Locking the first level has no effect on the answer: its position decides, not the stored
    // value.
    first.SetLocked(true);
    EXPECT_FALSE(first.Locked());
}

TEST_F(GameStatsTest, BestScoreAndStarsOnlyGrow) {
    const Level level = MakeLevel(4, 1);
    level.SaveMaxStars(0); // a 0-star win on a fresh level
    EXPECT_EQ(level.MaxStars(), 0);
    level.SaveMaxScore(120);
    level.SaveMaxScore(80);
    EXPECT_EQ(level.MaxScore(), 120);
    level.SaveMaxStars(2);
    level.SaveMaxStars(1);
    EXPECT_EQ(level.MaxStars(), 2);

    // An equal score or star count writes nothing to the store; a better one does.
    int writes = 0;
    // The saves above have already created both keys, so the comparisons below find them and need
    // no write.
    Store().SetWriteHook([&writes] { ++writes; });
    level.SaveMaxScore(120);
    level.SaveMaxStars(2);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(level.MaxScore(), 120);
    level.SaveMaxScore(121);
    EXPECT_GT(writes, 0);
    EXPECT_EQ(level.MaxScore(), 121);
    // The hook refers to a local of this test body, so it is removed before that local goes away.
    Store().SetWriteHook({});
}

TEST_F(GameStatsTest, TheLastPlayedLevelIsKeptPerPack) {
    EXPECT_EQ(GameStats::LastPackPlayed(), 0);
    EXPECT_EQ(GameStats::GetLastLevelPlayed(0), 0);
    GameStats::SetLastPackPlayed(1);
    GameStats::SetLastLevelPlayed(1, 4);
    GameStats::SetLastPackPlayed(0);
    GameStats::SetLastLevelPlayed(0, 2);
    EXPECT_EQ(GameStats::GetLastLevelPlayed(1), 4);
    EXPECT_EQ(GameStats::GetLastLevelPlayed(0), 2);
    EXPECT_EQ(GameStats::LastPackPlayed(), 0);
}

TEST_F(GameStatsTest, TotalsStopAtTheLargestIntInsteadOfWrapping) {
    constexpr int MAX = std::numeric_limits<int>::max();
    GameStats::SetTotalScore(0, MAX - 10);
    GameStats::AddTotalScore(0, 400000);
    EXPECT_EQ(GameStats::GetTotalScore(0), MAX);
    EXPECT_EQ(GameStats::TotalScore(), MAX); // it grew by the whole pack total twice
}

} // namespace
