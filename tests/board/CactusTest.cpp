// The cactus: pictures by health, the appearance fade and the revival.
#include "BoardRig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace boardtest;

namespace {

// Leaves out the level controller, so no move counting alters the health behind a test's back. The
// revived counter records each OnReviveCompleted event.
class Cactus : public ::testing::Test {
protected:
    Cactus() : rig(RigOptions{.withController = false}) {
        cactus().OnReviveCompleted.Subscribe([this] { ++revived; });
    }
    CactusController& cactus() { return *rig.cactus; }
    std::string Picture() { return rig.cactusRenderer->GetSprite()->path; }

    BoardRig rig;
    int revived = 0;
};

TEST_F(Cactus, HealthPicksThePicture) {
    cactus().Reset();
    EXPECT_EQ(cactus().Health(), 3);
    EXPECT_EQ(Picture(), "Sprites/cactus_3");
    struct Case {
        int write, health;
        const char* picture;
    };
    // The rows run in order on one cactus, so each builds on the last. There are pictures for 0 to
    // 3 only: 4 and 9 are stored as health but leave cactus_1 showing until 0 replaces it.
    const std::vector<Case> cases{
        {1, 1, "Sprites/cactus_1"}, {-1, 1, "Sprites/cactus_1"}, // negative: ignored
        {4, 4, "Sprites/cactus_1"},                              // TotalHealth: picture stays
        {9, 9, "Sprites/cactus_1"}, {0, 0, "Sprites/cactus_0"},
    };
    for (const auto& c : cases) {
        cactus().SetHealth(c.write);
        EXPECT_EQ(cactus().Health(), c.health) << c.write;
        EXPECT_EQ(Picture(), c.picture) << c.write;
    }
}

TEST_F(Cactus, HealthForMovesTruncatesTheShareOfTheBudget) {
    struct Case {
        int left, budget, health;
    };
    // The share is left / budget * 4 with the fraction dropped: 19 of 20 gives 3.8, so 3, and 4 of
    // 20 gives 0.8, so 0. A budget of 0 gives 0.
    for (const Case c : {Case{19, 20, 3}, Case{10, 20, 2}, Case{4, 20, 0}, Case{20, 20, 4},
                         Case{0, 0, 0}, Case{13, 14, 3}, Case{1, 14, 0}}) {
        EXPECT_EQ(CactusController::HealthForMoves(c.left, c.budget, 4), c.health)
            << c.left << " of " << c.budget;
    }
}

TEST_F(Cactus, RevivalStepsUpThroughEveryPictureThenReports) {
    cactus().SetHealth(0);
    std::vector<int> healths;
    cactus().Revive();
    for (int frame = 0; frame < 120; ++frame) { // two seconds
        if (healths.empty() || healths.back() != cactus().Health())
            healths.push_back(cactus().Health());
        headless::StepFrames(rig.engine, 1);
    }
    // The loop records before it steps, so a change made by its last frame is picked up here.
    if (healths.back() != cactus().Health())
        healths.push_back(cactus().Health());
    EXPECT_EQ(healths, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Picture(), "Sprites/cactus_3");
    EXPECT_EQ(revived, 0);
    // The report comes apart from the last health step: not yet at 2.45 seconds after Revive(),
    // but by 2.55.
    headless::StepSeconds(rig.engine, 0.45f);
    EXPECT_EQ(revived, 0);
    headless::StepSeconds(rig.engine, 0.1f);
    EXPECT_EQ(revived, 1);
}

TEST_F(Cactus, ResetEndsARunningRevival) {
    cactus().SetHealth(0);
    cactus().Revive();
    // One second lands in the middle of the revival, and the three seconds after Reset() outlast
    // what was left of it, so a report that was still pending would show up.
    headless::StepSeconds(rig.engine, 1);
    cactus().Reset();
    headless::StepSeconds(rig.engine, 3);
    EXPECT_EQ(revived, 0);
    EXPECT_EQ(cactus().Health(), 3);
}

TEST_F(Cactus, AppearanceHandsOverToTheCodeAndFadesIn) {
    // Shown again with the appearance animation having left it half transparent.
    rig.cactus->Owner().SetActive(false);
    rig.cactusRenderer->SetColor({1, 1, 1, 0.5f});
    rig.cactus->Owner().SetActive(true);
    EXPECT_TRUE(rig.cactusAnimator->Enabled());
    headless::StepSeconds(rig.engine, 1.9f);
    EXPECT_TRUE(rig.cactusAnimator->Enabled());
    EXPECT_FLOAT_EQ(rig.cactusRenderer->GetColor().a, 0.5f);
    headless::StepSeconds(rig.engine, 0.2f); // past the two seconds of appearance
    EXPECT_FALSE(rig.cactusAnimator->Enabled());
    // About a tenth of a second of fading has passed, which puts alpha near 0.7, strictly between
    // start and end.
    const float midway = rig.cactusRenderer->GetColor().a;
    EXPECT_GT(midway, 0.5f);
    EXPECT_LT(midway, 1.0f);
    headless::StepSeconds(rig.engine, 0.3f); // a quarter of a second per half unit of alpha
    EXPECT_FLOAT_EQ(rig.cactusRenderer->GetColor().a, 1.0f);
}

} // namespace
