/*
 * Drives adverts and a scene reload on a headless engine, where time passes only as a test steps
 * it, so minutes of waiting are simulated. The house advert tests share a fixture that hands its
 * HouseAds to the engine and then plays by writing into Input and stepping frames. Counted wins
 * and elapsed seconds make an advert available, Show() puts it up, and the close button, Escape or
 * unloading the scene ends it.
 */
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsShow.h"
#include "services/HouseAds.h"
#include "services/LoadScene.h"
#include "services/NoAds.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

TEST(AdsShowTest, AsksForAnAdvertOnlyWhenOneIsLoaded) {
    Engine engine;
    headless::Install(engine);
    auto& ads = headless::Ads(engine);
    auto& control = engine.GetScene().CreateObject("Ads").AddComponent<AdsShow>();
    control.ShowAd();
    EXPECT_EQ(ads.Shown(), 0);
    ads.loaded = true;
    control.ShowAd();
    // The static request reaches the same ads as the component does, and showing leaves `loaded`
    // set, so the two calls take the count from 0 to 2.
    AdsShow::Request();
    EXPECT_EQ(ads.Shown(), 2);
}

TEST(NoAdsTest, NeverHasAnAdvert) {
    NoAds ads;
    // No engine exists in this test, so Show() has to manage without one.
    ads.Show();
    EXPECT_FALSE(ads.IsLoaded());
}

TEST(LoadSceneTest, ReloadsTheFirstSceneAtTheEndOfTheFrame) {
    Engine engine;
    headless::Install(engine);
    int builds = 0;
    engine.GetSceneLoader().SetBuilders({[&](Scene& scene) {
        ++builds;
        scene.CreateObject("Restart").AddComponent<LoadScene>();
    }});
    engine.GetSceneLoader().LoadNow(0);
    // Load() only asks for the reload: the count is still 1 right after it and becomes 2 once the
    // frame has been stepped.
    engine.GetScene().FindFirst<LoadScene>()->Load();
    EXPECT_EQ(builds, 1);
    headless::StepFrames(engine, 1);
    EXPECT_EQ(builds, 2);
}

// The game under the advert: one canvas with a button over the middle of the screen.
class HouseAdsTest : public ::testing::Test {
protected:
    HouseAdsTest() {
        headless::Options options;
        options.content = SAGUARO_CONTENT_DIR;
        headless::Install(engine, options);
        auto owned = std::make_unique<HouseAds>(engine);
        // The raw pointer is taken before the move, because the engine's facilities own the object
        // afterwards and `owned` is then null.
        ads = owned.get();
        engine.GetFacilities().SetAds(std::move(owned));
        Scene& scene = engine.GetScene();
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        SceneObject& canvas = scene.CreateObject("Game");
        canvas.AddComponent<Canvas>();
        SceneObject& play = scene.CreateObject("Play", &canvas);
        play.AddComponent<RectTransform>().sizeDelta = {400, 200};
        play.AddComponent<Image>();
        play.AddComponent<Button>().onClick.Subscribe([this] { ++gameClicks; });
        headless::StepFrames(engine, 1);
    }

    // A tap takes two frames, the press in one and the release in the next, so the click has been
    // handled by the time this returns.
    void Tap(Vector2 screen) {
        Input& in = engine.GetInput();
        in.pointerPosition = screen;
        in.pointerPressed = in.pointerHeld = true;
        headless::StepFrames(engine, 1);
        in.pointerHeld = false;
        in.pointerReleased = true;
        headless::StepFrames(engine, 1);
    }
    // Works only while the card is up. The position comes from the button's own rectangle,
    // converted by its canvas, so a change of layout does not break the tests.
    Vector2 CloseButtonOnScreen() {
        SceneObject* close = engine.GetScene().FindObject("AdvertCloseButton");
        EXPECT_NE(close, nullptr);
        auto* rt = close->GetComponent<RectTransform>();
        return rt->GetCanvas()->CanvasToScreen(rt->GetRect().Center());
    }

    // The card at once, for the tests of the card itself.
    void Ready() {
        // Lifts only the conditions for the first advert. The wait between adverts, m_interval,
        // still holds, so a test that wants a second one at once must clear that too.
        ads->m_firstDelay = 0;
        ads->m_winsBeforeFirst = 0;
    }

    Engine engine;
    HouseAds* ads = nullptr;
    int gameClicks = 0;
    const Vector2 centre{800, 450};
};

TEST(HouseAdsPacingTest, TheFirstAdvertWaitsForThreeWinsAndThreeMinutes) {
    struct Case {
        int wins;
        float seconds;
        bool loaded;
    };
    // Three wins at 170 s fail on time and two wins at 200 s fail on wins, so both conditions are
    // needed. Each case has its own engine, which starts the clock and the win count afresh.
    for (const Case c : {Case{0, 0, false}, Case{3, 170, false}, Case{2, 200, false},
                         Case{3, 181, true}, Case{5, 600, true}}) {
        Engine engine;
        headless::Install(engine);
        HouseAds ads(engine);
        for (int win = 0; win < c.wins; ++win)
            ads.CountWin();
        headless::StepSeconds(engine, c.seconds);
        EXPECT_EQ(ads.IsLoaded(), c.loaded) << c.wins << " wins, " << c.seconds << " s";
    }
}

TEST_F(HouseAdsTest, AfterTheFirstAdvertOnePerThreeMinutesOfRealTime) {
    for (int win = 0; win < 3; ++win)
        ads->CountWin();
    headless::StepSeconds(engine, 181);
    ASSERT_TRUE(ads->IsLoaded());
    ads->Show();
    ASSERT_TRUE(ads->Showing());
    EXPECT_FALSE(ads->IsLoaded()); // nothing more while it shows
    Tap(CloseButtonOnScreen());
    EXPECT_FALSE(ads->Showing());

    // Paused or not, the next one is only ready after three minutes of real time.
    engine.GetTime().SetTimeScale(0);
    // With the time scale at 0 game time stands still, so a wait measured in it would never end.
    // The steps add up to 175 + 5.1 = 180.1 s, just past the three minutes.
    headless::StepSeconds(engine, 175);
    EXPECT_FALSE(ads->IsLoaded());
    ads->Show(); // not loaded: nothing happens
    EXPECT_FALSE(ads->Showing());
    headless::StepSeconds(engine, 5.1f);
    EXPECT_TRUE(ads->IsLoaded());
    ads->Show();
    EXPECT_TRUE(ads->Showing());
}

TEST_F(HouseAdsTest, ClosingTheCardTellsItsListenersOnce) {
    Ready();
    int closed = 0;
    ads->OnClosed.Subscribe([&closed] { ++closed; });
    ads->Show();
    headless::StepFrames(engine, 1);
    EXPECT_EQ(closed, 0);
    engine.GetInput().keysDown.insert("Escape");
    Tap(CloseButtonOnScreen()); // the back key and the button in one frame close it once
    EXPECT_EQ(closed, 1);
}

TEST_F(HouseAdsTest, TheAdvertTakesEveryTapUntilClosed) {
    // Shows that the button can be reached at this point; without it, an unchanged count later
    // could just mean that the taps missed.
    Tap(centre);
    ASSERT_EQ(gameClicks, 1);
    Ready();
    ads->Show();
    headless::StepFrames(engine, 1);
    // The board asks the event system whether the pointer is over the interface.
    const auto hits = EventSystem::Current()->RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->Name(), "Blocker");
    Tap(centre);
    // A tap far from the card, near the screen's edge, must neither reach the game nor close the
    // advert.
    Tap({5, 895});
    EXPECT_EQ(gameClicks, 1);
    EXPECT_TRUE(ads->Showing());

    Tap(CloseButtonOnScreen());
    headless::StepFrames(engine, 1);
    EXPECT_EQ(engine.GetScene().FindObject("HouseAdvert"), nullptr);
    Tap(centre);
    EXPECT_EQ(gameClicks, 2);
}

TEST_F(HouseAdsTest, TheBackKeyAndASceneReloadAlsoEndTheAdvert) {
    Ready();
    ads->Show();
    headless::StepFrames(engine, 1);
    engine.GetInput().keysDown.insert("Escape");
    headless::StepFrames(engine, 1);
    EXPECT_FALSE(ads->Showing());

    // The first advert has only just been shown, so the wait before the next has to go or this
    // Show() would do nothing.
    ads->m_interval = 0;
    ads->Show();
    ASSERT_TRUE(ads->Showing());
    // The card goes with its scene, without a tap or a key. If the ads did not notice, Showing()
    // would stay true and no further advert could become ready.
    engine.GetScene().Unload();
    EXPECT_FALSE(ads->Showing());
    EXPECT_TRUE(ads->IsLoaded());
}

} // namespace
