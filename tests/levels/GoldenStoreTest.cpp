// The stored format, pinned: tests/fixtures/golden-store/preferences.sqlite3 was written by the
// game itself (tests/e2e/scripts/golden_store.txt: level 1 won with 6 moves left, level 2 with
// 2 left, then the sound turned off). Every player's progress lies in files like it, so the
// game must read it back exactly; a changed key, offset or table makes these fail.
#include "SaveManagerTestFixture.h"

#include "audio/AudioToggle.h"
#include "levels/GameStats.h"
#include "levels/Level.h"
#include "levels/SaveManager.h"

#include "support/StoreRows.h"

using namespace persistence_test;

namespace {

Level At(int id, int packID) {
    Level level;
    level.id = id;
    level.packID = packID;
    return level;
}

class GoldenStoreTest : public EngineFixture {
protected:
    GoldenStoreTest() {
        // Reads create missing keys, so the game works on a copy and the fixture stays as made.
        engine.GetFacilities().SetPreferences(nullptr);
        fs::copy_file(fs::path(SAGUARO_TEST_FIXTURES) / "golden-store/preferences.sqlite3",
                      data / "golden.sqlite3");
        engine.GetFacilities().SetPreferences(
            std::make_unique<platform::PreferenceStore>(data / "golden.sqlite3"));
    }
};

TEST_F(GoldenStoreTest, TheGameReadsBackTheProgressItWrote) {
    const Level first = At(0, 0), second = At(1, 0), third = At(2, 0), fourth = At(3, 0);
    EXPECT_FALSE(first.Locked());
    EXPECT_EQ(first.MaxScore(), 120);
    EXPECT_EQ(first.MaxStars(), 6); // stored uncapped
    EXPECT_FALSE(second.Locked());
    EXPECT_EQ(second.MaxScore(), 160);
    EXPECT_EQ(second.MaxStars(), 6);
    EXPECT_FALSE(third.Locked());
    EXPECT_EQ(third.MaxScore(), 0);
    EXPECT_TRUE(fourth.Locked());
    EXPECT_TRUE(At(1, 1).Locked());

    EXPECT_EQ(GameStats::GetTotalScore(0), 280);
    EXPECT_EQ(GameStats::TotalScore(), 120 + 280);
    EXPECT_EQ(GameStats::LastPackPlayed(), 0);
    EXPECT_EQ(GameStats::GetLastLevelPlayed(0), 1);
    EXPECT_EQ(SaveManager::LoadInt(AudioToggle::m_saveKey), 1);
}

// The other direction: what today's SaveManager writes for each kind lies in the file as these
// exact rows (the shift of ints wraps; floats are shifted in single precision).
TEST_F(GoldenStoreTest, TodaysWritesGiveTheseRawRows) {
    engine.GetFacilities().SetPreferences(nullptr);
    engine.GetFacilities().SetPreferences(
        std::make_unique<platform::PreferenceStore>(data / "fresh.sqlite3"));
    At(0, 0).SaveMaxScore(120);
    SaveManager::SaveInt("wrap", std::numeric_limits<int>::min());
    SaveManager::SaveFloat("float", 1.5f);
    SaveManager::LoadFloat("missing float");
    SaveManager::SaveString("text", "as is");
    engine.GetFacilities().SetPreferences(nullptr);
    EXPECT_EQ(store_rows::Read(data / "fresh.sqlite3"),
              (std::vector<std::string>{"K@@Z<XXxAACVV.AA00ZaZAASCRA|0|-733993", "float|1|13.125",
                                        "missing float|1|11.625", "text|2|'as is'",
                                        "wrap|0|2146749535"}));
}

} // namespace
