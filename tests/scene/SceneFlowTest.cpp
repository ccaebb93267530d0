// The game flow on the scene as shipped: what each menu shows, which buttons act, when the
// game is paused and when the desert wind blows.
#include "support/SceneFixture.h"

#include "audio/AudioController.h"
#include "platform/AudioChannel.h"
#include "platform/ui/ScrollView.h"
#include "popups/PopupFactory.h"

#include <functional>

namespace scenetest {
namespace {

class SceneFlowTest : public SceneFixture {
protected:
    bool BoardShown() { return engine.GetScene().FindObject("Gameplay")->ActiveInHierarchy(); }
};

// The level's own menus show its board; the menus a result screen leads to do not, whatever
// the road there.
TEST_F(SceneFlowTest, OnlyTheLevelsOwnMenusShowTheBoard) {
    const struct {
        std::vector<std::string> presses;
        MenuID menu;
    } cases[] = {
        {{"HomeButton"}, MenuID::Main},
        {{"LevelsButton"}, MenuID::LevelSelect},
        {{"LevelsButton", "BackButton"}, MenuID::PackSelect},
        {{"LevelsButton", "BackButton", "BackButton"}, MenuID::Main},
    };
    for (const auto& c : cases) {
        StartLevel(0, 0);
        EXPECT_TRUE(BoardShown());
        Press("PauseButton");
        EXPECT_TRUE(BoardShown()) << "pause";
        Press("ResumeButton");
        WinAndWaitForTheResult();
        ASSERT_EQ(Menu(), MenuID::EndWon);
        EXPECT_TRUE(BoardShown()) << "won";
        for (const auto& name : c.presses)
            Press(name);
        EXPECT_EQ(Menu(), c.menu) << c.presses.size() << " presses";
        EXPECT_FALSE(BoardShown()) << c.presses.size() << " presses";
    }
}

// The settings reached from the pause menu keep the board as it is: the water that was running
// runs on after the pause, and the level is won.
TEST_F(SceneFlowTest, SettingsFromThePauseMenuKeepTheRunningLevel) {
    SolveTheFirstLevel();
    Press("PauseButton");
    Press("SettingsButton");
    ASSERT_EQ(Menu(), MenuID::Settings);
    EXPECT_TRUE(BoardShown());
    Press("BackButton");
    ASSERT_EQ(Menu(), MenuID::Pause);
    Press("ResumeButton");
    headless::StepSeconds(engine, 12);
    EXPECT_EQ(Menu(), MenuID::EndWon);
}

// A popup waiting in the queue is shown as the one before it hides: the game stays paused
// until the last popup has gone.
TEST_F(SceneFlowTest, TheGameStaysPausedWhileAnyQueuedPopupIsShown) {
    StartLevel(0, 0);
    ASSERT_FLOAT_EQ(TimeScale(), 1);
    auto& factory = The<PopupFactory>();
    Popup* first = factory.CreatePopup(PopupInfo(PopupType::Message, "first", ""));
    factory.CreatePopup(PopupInfo(PopupType::Message, "second", ""));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    first->Hide();
    ASSERT_NE(factory.currentPopup(), nullptr);
    EXPECT_FLOAT_EQ(TimeScale(), 0) << "the second popup is shown";
    factory.currentPopup()->Hide();
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

// Restart cannot act on a solved board (the water is on its way): both restart buttons show
// it, during the water, the revival and the second before the result screen.
TEST_F(SceneFlowTest, RestartIsNotPressableOnASolvedBoard) {
    StartLevel(0, 0);
    EXPECT_TRUE(ShownButton("RestartButton")->interactable) << "a fresh level";
    SolveTheFirstLevel();
    for (float seconds : {0.0f, 1.5f, 2.5f}) {
        headless::StepSeconds(engine, seconds);
        ASSERT_EQ(Menu(), MenuID::Gameplay) << seconds;
        headless::StepFrames(engine, 1);
        EXPECT_FALSE(ShownButton("RestartButton")->interactable) << "playing, " << seconds;
        Press("PauseButton");
        EXPECT_FALSE(ShownButton("RestartButton")->interactable) << "paused, " << seconds;
        Press("RestartButton");
        EXPECT_EQ(Menu(), MenuID::Pause) << seconds;
        Press("ResumeButton");
    }
    // A new level can be restarted again.
    StartLevel(0, 1);
    headless::StepFrames(engine, 1);
    EXPECT_TRUE(ShownButton("RestartButton")->interactable);
}

// The desert wind blows while a level is played and only then, through pauses and results
// and back, and it keeps to the sound toggle.
TEST_F(SceneFlowTest, TheWindBlowsOnlyDuringPlayAndKeepsToTheSoundToggle) {
    const AudioChannel& wind =
        *The<AudioController>().m_audioSources[AudioController::AMBIENT].Get();
    const float full = The<AudioController>().InitVolumes()[AudioController::AMBIENT];
    const struct {
        const char* step;
        std::function<void()> act;
        bool blowing;
        float volume; // when blowing
    } steps[] = {
        {"start-up", [] {}, false, 0},
        {"sound off and on",
         [&] {
             Press("SoundToggle");
             Press("SoundToggle");
         },
         false, 0},
        {"a level", [&] { StartLevel(0, 0); }, true, full},
        {"pause", [&] { Press("PauseButton"); }, false, 0},
        {"resume", [&] { Press("ResumeButton"); }, true, full},
        {"won", [&] { WinAndWaitForTheResult(); }, false, 0},
        {"next level", [&] { Press("NextButton"); }, true, full},
        {"quit",
         [&] {
             Press("PauseButton");
             Press("QuitButton");
         },
         false, 0},
        {"sound off, a level",
         [&] {
             Press("SoundToggle");
             StartLevel(0, 1);
         },
         true, 0},
    };
    for (const auto& s : steps) {
        s.act();
        headless::StepSeconds(engine, 1); // past any fade
        EXPECT_EQ(wind.IsPlaying(), s.blowing) << s.step;
        if (s.blowing) {
            EXPECT_FLOAT_EQ(wind.Volume(), s.volume) << s.step;
        }
    }
}

// The level grid of a pack of four rows shows three: the wheel over it brings the fourth into
// view, and the chevron under the grid says there is more until the bottom is shown.
TEST_F(SceneFlowTest, TheWheelScrollsTheLevelGridAndAChevronShowsMoreBelow) {
    Press("PlayButton");
    Press("PackButton0");
    ASSERT_EQ(Menu(), MenuID::LevelSelect);
    headless::StepFrames(engine, 1);
    ScrollView& grid = *engine.GetScene().FindObject("LevelGrid")->GetComponent<ScrollView>();
    const SceneObject& more = *engine.GetScene().FindObject("LevelGridMore");
    ASSERT_GT(grid.ScrollRange(), 0);
    EXPECT_TRUE(more.ActiveSelf());

    Input& in = engine.GetInput();
    in.pointerPosition = {800, 510}; // the middle of the grid
    in.wheel = -10;
    headless::StepFrames(engine, 2);
    EXPECT_FLOAT_EQ(grid.VerticalNormalizedPosition(), 0);
    EXPECT_FALSE(more.ActiveSelf());
    in.wheel = 1;
    headless::StepFrames(engine, 2);
    EXPECT_GT(grid.VerticalNormalizedPosition(), 0);
    EXPECT_TRUE(more.ActiveSelf());
}

} // namespace
} // namespace scenetest
