#include "FlowScene.h"

#include "flow/PackButton.h"
#include "flow/SettingsController.h"
#include "platform/ui/ScrollView.h"
#include "scene/WorldBuilder.h"

namespace flowtest {
namespace {

using SelectionTest = FlowScene;

struct Started {
    int pack, level;
    bool operator==(const Started&) const = default;
};

// What an entry shows: lock overlay, number label and earned stars.
struct Shown {
    bool locked;
    std::string number;
    int stars;
};

Shown Show(UILevel& entry) {
    int stars = 0;
    for (const auto& star : entry.m_starGroup->m_stars)
        stars += star->sprite == entry.m_starGroup->m_unlocked ? 1 : 0;
    return {entry.m_locked->ActiveSelf(), entry.m_text->text, stars};
}

TEST_F(SelectionTest, TheGridShowsLocksNumbersAndStarsFromTheProgress) {
    LevelAt(0, 1).SetLocked(false);
    LevelAt(0, 1).SaveMaxStars(2);
    LevelAt(0, 0).SaveMaxStars(5); // more than the row holds

    // Filled while its menu is still hidden, as the pack buttons may do before the switch.
    levelSelect->Populate(0);
    game->ToLevelSelect();
    ASSERT_EQ(levelSelect->m_levelPool.size(), 20u); // every shipped pack holds 20
    const Shown first = Show(*levelSelect->m_levelPool[0]);
    EXPECT_FALSE(first.locked);
    EXPECT_EQ(first.number, "1");
    EXPECT_EQ(first.stars, 3);
    const Shown second = Show(*levelSelect->m_levelPool[1]);
    EXPECT_FALSE(second.locked);
    EXPECT_EQ(second.number, "2");
    EXPECT_EQ(second.stars, 2);
    // Never opened: locked, no stars, and the template's empty label left alone.
    const Shown third = Show(*levelSelect->m_levelPool[2]);
    EXPECT_TRUE(third.locked);
    EXPECT_EQ(third.number, "");
    EXPECT_EQ(third.stars, 0);

    // The next pack reuses the entries: the second one is locked there and keeps its label.
    levelSelect->Populate(1);
    EXPECT_EQ(levelSelect->m_levelPool.size(), 20u);
    const Shown reused = Show(*levelSelect->m_levelPool[1]);
    EXPECT_TRUE(reused.locked);
    EXPECT_EQ(reused.number, "2");
    EXPECT_EQ(reused.stars, 0);

    levelSelect->lockLevels = false;
    levelSelect->Populate(1);
    const Shown open = Show(*levelSelect->m_levelPool[19]);
    EXPECT_FALSE(open.locked);
    EXPECT_EQ(open.number, "20");
}

TEST_F(SelectionTest, OnlyOpenEntriesStartTheirLevelAndEachOnlyOnce) {
    std::vector<Started> started;
    levelSelect->OnStartLevel.Subscribe([&](int p, int l) { started.push_back({p, l}); });

    LevelAt(1, 1).SetLocked(false);
    levelSelect->Populate(1);
    levelSelect->Populate(1);
    levelSelect->m_levelPool[1]->Select();
    EXPECT_EQ(started, (std::vector<Started>{{1, 1}}));

    // In pack 0 the same pooled entry is locked: it must not keep its pack 1 binding.
    started.clear();
    levelSelect->Populate(0);
    levelSelect->m_levelPool[1]->Select();
    EXPECT_TRUE(started.empty());
    levelSelect->m_levelPool[0]->Select();
    EXPECT_EQ(started, (std::vector<Started>{{0, 0}}));
}

TEST_F(SelectionTest, AnotherPackScrollsBackToTheTopTheSamePackDoesNot) {
    auto& scroll = At<ScrollView>("MenuCanvas/LevelSelectMenu/LevelGrid");
    levelSelect->Populate(0);
    game->ToLevelSelect();
    headless::StepFrames(engine, 1); // the grid lays its entries out: four rows, three shown
    ASSERT_GT(scroll.ScrollRange(), 0);
    scroll.SetVerticalNormalizedPosition(0.25f);
    levelSelect->Populate(0);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.25f);
    levelSelect->Populate(1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
}

TEST_F(SelectionTest, PackButtonsFollowThePackListAndReportLockedTaps) {
    const int lockedPack = WorldBuilder::PACKS_OPEN_AT_START;
    auto button = [&](int pack) -> PackButton& {
        PackButton& found = At<PackButton>("MenuCanvas/PackSelectMenu/PackGrid/Content/PackButton" +
                                           std::to_string(pack));
        for (const auto& part : found.lockObjects)
            part->SetActive(pack == 0); // the opposite of what the pack list says
        return found;
    };
    PackButton& open = button(0);
    PackButton& locked = button(lockedPack);
    game->ToPackSelect(); // the buttons become active with their menu
    for (const auto& part : open.lockObjects)
        EXPECT_FALSE(part->ActiveSelf());
    for (const auto& part : locked.lockObjects)
        EXPECT_TRUE(part->ActiveSelf());

    std::vector<std::string> taps;
    for (PackButton* b : {&open, &locked}) {
        b->OnPackSelected.Subscribe([&](int p) { taps.push_back("open " + std::to_string(p)); });
        b->OnLockedPackTapped.Subscribe(
            [&](int p) { taps.push_back("locked " + std::to_string(p)); });
    }
    open.Select();
    locked.Select();
    LevelController::UnlockPack(lockedPack);
    locked.Select();
    const std::string id = std::to_string(lockedPack);
    EXPECT_EQ(taps, (std::vector<std::string>{"open 0", "locked " + id, "open " + id}));
}

// A pack opened during play, by finishing the one before or by a unlock read at the start,
// shuts again with the progress reset, as it was at a first start.
TEST_F(SelectionTest, ResettingTheProgressShutsThePacksItOpened) {
    const int byPlay = WorldBuilder::PACKS_OPEN_AT_START;
    const int byStore = byPlay + 1;
    LevelAt(byStore, 0).SetLocked(false); // as finishing the pack before stores it
    game->ToPackSelect();
    LevelController::UnlockPack(byPlay);
    LevelController::UnlockPack(byStore);
    At<SettingsController>("GameController").ResetProgress();
    EXPECT_TRUE(LevelController::IsPackLocked(byPlay));
    EXPECT_TRUE(LevelController::IsPackLocked(byStore));
    EXPECT_FALSE(LevelController::IsPackLocked(0));
    EXPECT_FALSE(LevelController::IsPackLocked(byPlay - 1)) << "open from the start: stays open";
}

TEST_F(SelectionTest, StarRowsClampTheirCount) {
    levelSelect->Populate(0);
    UIStarGroup& row = *levelSelect->m_levelPool[0]->m_starGroup; // a level entry's stars
    const struct { int count, earned; } cases[] = {{5, 3}, {3, 3}, {2, 2}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        row.SetStatus(c.count);
        int earned = 0;
        for (const auto& star : row.m_stars)
            earned += star->sprite == row.m_unlocked ? 1 : 0;
        EXPECT_EQ(earned, c.earned) << c.count;
        // Earned ones come first.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row.m_stars[static_cast<std::size_t>(i)]->sprite,
                      i < c.earned ? row.m_unlocked : row.m_locked);
    }
}

} // namespace
} // namespace flowtest
