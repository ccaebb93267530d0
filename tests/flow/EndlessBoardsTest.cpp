#include "FlowScene.h"

#include "flow/DailyStreak.h"
#include "flow/EndlessBoards.h"
#include "levels/SaveManager.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace flowtest {
namespace {

using namespace std::chrono;
using Kind = EndlessBoards::Kind;

// Everyone's daily board is the same at the same moment: the seed is the UTC date wherever
// the player's clock is set, even fourteen hours ahead or eleven behind.
TEST(EndlessBoardsDaily, TheSeedIsTheUtcDateInEveryTimeZone) {
    const struct {
        sys_seconds at;
        std::uint64_t seed;
    } cases[] = {
        {sys_days{2026y / December / 24} + 23h + 59min + 59s, 20261224},
        {sys_days{2027y / January / 1}, 20270101},
        {sys_days{2028y / February / 29} + 12h, 20280229},
    };
    const char* const was = std::getenv("TZ");
    const std::string kept = was ? was : "";
    for (const char* zone : {"UTC", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (const auto& c : cases)
            EXPECT_EQ(EndlessBoards::DailySeed(c.at), c.seed) << zone;
    }
    if (was)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

class EndlessBoardsTest : public FlowScene {
protected:
    EndlessBoardsTest() {
        // The scene's own endless boards, on a maker that records what it is asked for.
        endless = &At<EndlessBoards>("GameController");
        endless->m_makeBoard = [this](std::uint64_t seed, int tier) -> std::optional<Level> {
            asked.push_back({seed, tier});
            Level level;
            level.elements = {"2"};
            level.rotations = {"0"};
            level.moves = 1;
            return level;
        };
    }
    EndlessBoards* endless = nullptr;
    std::vector<std::pair<std::uint64_t, int>> asked;
};

TEST_F(EndlessBoardsTest, AGivenSeedServesTheNextBoardOnly) {
    endless->SetNextSeed(99);
    ASSERT_TRUE(endless->Make(Kind::Hard));
    ASSERT_TRUE(endless->Make(Kind::Hard));
    ASSERT_TRUE(endless->Make(Kind::Daily));
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], std::make_pair(std::uint64_t{99}, 2));
    // The 99 was used up by the first board, so this one had to draw a seed of its own.
    EXPECT_NE(asked[1].first, 99u);
    // The daily board is a medium one whatever was asked before.
    EXPECT_EQ(asked[2].second, EndlessBoards::DAILY_TIER);
    EXPECT_EQ(endless->Seed(), EndlessBoards::DailySeed(system_clock::now()));
}

TEST_F(EndlessBoardsTest, BestsAreKeptPerKindAndTheDailyOnePerDate) {
    ASSERT_TRUE(endless->Make(Kind::Easy));
    endless->RecordWin(100);
    // The lower score leaves the best at 100 but still counts as a win, hence 2 wins.
    endless->RecordWin(40);
    EXPECT_EQ(endless->BestScore(Kind::Easy), 100);
    EXPECT_EQ(SaveManager::LoadInt(EndlessBoards::WinsKey(Kind::Easy)), 2);
    EXPECT_EQ(endless->BestScore(Kind::Hard), 0);

    ASSERT_TRUE(endless->Make(Kind::Daily));
    endless->RecordWin(80);
    EXPECT_EQ(endless->BestScore(Kind::Daily), 80);
    // Yesterday's best does not stand against today's board.
    SaveManager::SaveInt(EndlessBoards::DAILY_DATE_KEY, 20000101);
    endless->RecordWin(30);
    // With the stored date moved back, 30 replaces the higher 80.
    EXPECT_EQ(endless->BestScore(Kind::Daily), 30);
    EXPECT_EQ(endless->BestScore(Kind::Easy), 100);
}

// The count of wins stops at the largest int, as the totals do, instead of wrapping.
TEST_F(EndlessBoardsTest, TheCountOfWinsStopsAtTheLargestInt) {
    ASSERT_TRUE(endless->Make(Kind::Medium));
    const int most = std::numeric_limits<int>::max();
    SaveManager::SaveInt(EndlessBoards::WinsKey(Kind::Medium), most - 1);
    endless->RecordWin(10);
    EXPECT_EQ(SaveManager::LoadInt(EndlessBoards::WinsKey(Kind::Medium)), most);
    endless->RecordWin(10);
    EXPECT_EQ(SaveManager::LoadInt(EndlessBoards::WinsKey(Kind::Medium)), most);
}

TEST_F(EndlessBoardsTest, DailyWinsOnDaysInARowMakeTheStreak) {
    ASSERT_TRUE(endless->Make(Kind::Daily));
    EXPECT_EQ(endless->StreakDays(), 0);
    endless->RecordWin(50);
    EXPECT_EQ(endless->StreakDays(), 1);
    endless->RecordWin(60); // the same day again
    EXPECT_EQ(endless->StreakDays(), 1);

    const int today = static_cast<int>(endless->Seed());
    const std::string streak(DailyStreak::STREAK_KEY);
    SaveManager::SaveInt(EndlessBoards::DAILY_DATE_KEY, DailyStreak::DayBefore(today));
    SaveManager::SaveInt(streak, 4);
    EXPECT_EQ(endless->StreakDays(), 4); // still standing: today's board waits
    endless->RecordWin(10);
    EXPECT_EQ(endless->StreakDays(), 5);
    EXPECT_EQ(SaveManager::LoadInt(EndlessBoards::DAILY_DATE_KEY), today);

    // Other kinds leave it alone; a day gone by without a win breaks it.
    ASSERT_TRUE(endless->Make(Kind::Hard));
    endless->RecordWin(10);
    EXPECT_EQ(SaveManager::LoadInt(streak), 5);
    SaveManager::SaveInt(EndlessBoards::DAILY_DATE_KEY,
                         DailyStreak::DayBefore(DailyStreak::DayBefore(today)));
    EXPECT_EQ(endless->StreakDays(), 0);
}

TEST_F(EndlessBoardsTest, NoBoardFromTheMakerLeavesTheLastOne) {
    ASSERT_TRUE(endless->Make(Kind::Easy));
    const std::uint64_t seed = endless->Seed();
    endless->m_makeBoard = [](std::uint64_t, int) { return std::optional<Level>(); };
    log.Clear();
    // A failed Make returns false, logs, and must not touch the kind or seed, or a later win would
    // be booked under Medium.
    EXPECT_FALSE(endless->Make(Kind::Medium));
    EXPECT_EQ(endless->Seed(), seed);
    EXPECT_EQ(endless->CurrentKind(), Kind::Easy);
    EXPECT_FALSE(log.Lines().empty());
}

} // namespace
} // namespace flowtest
