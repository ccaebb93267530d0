// The house advert in the shipped scene: a new player plays before any advert, and a won
// screen that an advert covered plays its count-up and stars again once the advert closes.
#include "support/SceneFixture.h"

#include "flow/EndScreen.h"
#include "flow/GameController.h"
#include "services/HouseAds.h"

#include <memory>
#include <string>

namespace scenetest {
namespace {

class HouseAdvertFlowTest : public SceneFixture {
protected:
    HouseAdvertFlowTest() {
        auto owned = std::make_unique<HouseAds>(engine);
        house = owned.get();
        engine.GetFacilities().SetAds(std::move(owned));
        engine.GetSceneLoader().LoadNow(0);
        headless::StepFrames(engine, 2);
    }

    EndScreen& Won() { return *The<GameController>().m_endScreen; }
    std::string ScoreShown() { return Won().m_scoreDisplay->m_text->text; }
    int StarsShown() {
        int shown = 0;
        for (const auto& star : Won().m_scoreStars->m_stars)
            shown += star->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    HouseAds* house = nullptr;
};

TEST_F(HouseAdvertFlowTest, TheFirstWinsOfARunShowNoAdvert) {
    for (int level = 0; level < 3; ++level) {
        StartLevel(0, level);
        WinAndWaitForTheResult();
        ASSERT_EQ(Menu(), MenuID::EndWon);
        EXPECT_FALSE(house->Showing()) << "win " << level + 1;
    }
}

TEST_F(HouseAdvertFlowTest, TheWonScreenPlaysAgainWhenTheAdvertOverItCloses) {
    house->m_firstDelay = 0;
    house->m_winsBeforeFirst = 1;
    StartLevel(0, 0);
    WinAndWaitForTheResult();
    ASSERT_TRUE(house->Showing());
    ASSERT_EQ(Menu(), MenuID::EndWon);
    headless::StepSeconds(engine, 3); // the count-up and the stars end unseen
    const std::string score = ScoreShown();
    const int stars = StarsShown();
    ASSERT_GT(stars, 0);

    house->Advert()->GetComponent<HouseAdvert>()->Close();
    headless::StepFrames(engine, 2);
    EXPECT_NE(ScoreShown(), score) << "the count-up starts again";
    EXPECT_LT(StarsShown(), stars) << "the stars appear again";
    headless::StepSeconds(engine, 3);
    EXPECT_EQ(ScoreShown(), score);
    EXPECT_EQ(StarsShown(), stars);
}

} // namespace
} // namespace scenetest
