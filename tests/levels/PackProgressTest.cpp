// Where Continue goes on, what counts as a won level, and the stars of all packs, over packs
// whose progress is written to a real store the way the game writes it.
#include "SaveManagerTestFixture.h"

#include "levels/PackProgress.h"

#include <initializer_list>
#include <utility>

using namespace persistence_test;
using platform::Vector2Int;

namespace {

class PackProgressTest : public EngineFixture {
protected:
    // Three packs of three levels; the third pack is locked until the second is finished.
    PackProgressTest() {
        for (int p = 0; p < 3; ++p) {
            Pack pack;
            pack.locked = p == 2;
            for (int l = 0; l < 3; ++l) {
                Level level;
                level.id = l;
                level.packID = p;
                pack.levels.push_back(std::move(level));
            }
            packs.push_back(std::move(pack));
        }
    }

    // A win as the game keeps it: the best score and stars, and the next level (or the next
    // pack, then open) unlocked.
    void Win(int p, int l, int score = 100, int stars = 3) {
        const Level& level = packs[std::size_t(p)].levels[std::size_t(l)];
        level.SaveMaxScore(score);
        level.SaveMaxStars(stars);
        if (l + 1 < 3) {
            packs[std::size_t(p)].levels[std::size_t(l + 1)].SetLocked(false);
        } else if (p + 1 < 3) {
            packs[std::size_t(p + 1)].locked = false;
            packs[std::size_t(p + 1)].levels[0].SetLocked(false);
        }
    }

    std::vector<Pack> packs;
};

struct ContinueCase {
    const char* what;
    std::vector<std::pair<int, int>> won;
    Vector2Int last;
    Vector2Int expected;
};

TEST_F(PackProgressTest, ContinueGoesOnToTheFirstOpenLevelNotYetWon) {
    const auto pack = [](int p) {
        return std::vector<std::pair<int, int>>{{p, 0}, {p, 1}, {p, 2}};
    };
    auto all = pack(0);
    for (auto more : {pack(1), pack(2)})
        all.insert(all.end(), more.begin(), more.end());
    auto firstTwoPacks = pack(0);
    firstTwoPacks.insert(firstTwoPacks.end(), {{1, 0}, {1, 1}, {1, 2}});
    auto lastTwoPacks = pack(1);
    lastTwoPacks.insert(lastTwoPacks.end(), {{2, 0}, {2, 1}, {2, 2}});
    const ContinueCase cases[] = {
        {"nothing won: the level played", {}, {0, 0}, {0, 0}},
        {"level 1 won: level 2", {{0, 0}}, {0, 0}, {0, 1}},
        {"an earlier level replayed: the one still to win", {{0, 0}, {0, 1}}, {0, 0}, {0, 2}},
        {"the pack all won: the next pack's first", pack(0), {0, 2}, {1, 0}},
        {"the pack played comes first", {{1, 0}, {0, 0}}, {0, 0}, {0, 1}},
        {"the next pack part won: its first not won",
         {{1, 0}, {0, 0}, {0, 1}, {0, 2}},
         {0, 2},
         {1, 1}},
        {"the last packs finished: round to the first", lastTwoPacks, {2, 2}, {0, 0}},
        {"two packs won: the unlocked third", firstTwoPacks, {0, 1}, {2, 0}},
        {"all won: the level played", all, {1, 1}, {1, 1}},
    };
    for (const ContinueCase& c : cases) {
        SCOPED_TRACE(c.what);
        Store().DeleteAll();
        packs[1].locked = false;
        packs[2].locked = true;
        for (auto [p, l] : c.won)
            Win(p, l);
        EXPECT_EQ(PackProgress::ContinueFrom(packs, c.last), c.expected);
    }
}

// A win on the last move scores nothing and earns no star, but it opened what follows: it is
// won, also as the last level of a pack. A locked or missing pack is passed over.
TEST_F(PackProgressTest, AWinWithoutScoreStillCountsAndShutPacksArePassedOver) {
    packs[1].locked = false;
    Win(0, 0, 0, 0);
    EXPECT_TRUE(PackProgress::Won(packs, 0, 0));
    EXPECT_FALSE(PackProgress::Won(packs, 0, 1));
    Win(0, 1);
    Win(0, 2, 0, 0);
    EXPECT_TRUE(PackProgress::Won(packs, 0, 2));

    packs[1].missing = true;
    packs[2].locked = true;
    EXPECT_EQ(PackProgress::ContinueFrom(packs, {0, 2}), (Vector2Int{0, 2}));
    packs[2].locked = false;
    EXPECT_EQ(PackProgress::ContinueFrom(packs, {0, 2}), (Vector2Int{2, 0}));
}

TEST_F(PackProgressTest, StarsCountAtMostThreeALevelAndTheFinalLevelIsTheLastPacksLast) {
    Win(0, 0, 100, 5); // a stored count past what a screen shows
    Win(1, 2, 100, 2);
    const PackProgress::Stars stars = PackProgress::StarsOf(packs);
    EXPECT_EQ(stars.earned, 5);
    EXPECT_EQ(stars.possible, 27);

    EXPECT_TRUE(PackProgress::IsFinalLevel(packs, {2, 2}));
    EXPECT_FALSE(PackProgress::IsFinalLevel(packs, {1, 2}));
    EXPECT_FALSE(PackProgress::IsFinalLevel(packs, {2, 1}));
    packs[2].levels.clear(); // a pack whose folder is gone
    EXPECT_TRUE(PackProgress::IsFinalLevel(packs, {1, 2}));
    EXPECT_FALSE(PackProgress::IsFinalLevel(packs, {-1, -1}));
}

} // namespace
