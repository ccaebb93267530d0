// Quitting is the desktop's: the main menu's Quit button ends the game there, and in a browser,
// where a page cannot end itself, there is no button and the back key asks nothing.
#include "support/SceneFixture.h"

#include "popups/PopupFactory.h"

namespace scenetest {
namespace {

class QuitTest : public SceneFixture {
protected:
    void BackKey() {
        engine.GetInput().keysDown.insert("Escape");
        headless::StepFrames(engine, 2);
    }
};

TEST_F(QuitTest, OnADesktopTheQuitButtonEndsTheGame) {
    ASSERT_NE(ShownButton("QuitButton"), nullptr);
    EXPECT_FALSE(engine.QuitRequested());
    Press("QuitButton");
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_TRUE(log.Contains("info: Quitting"));
}

TEST_F(QuitTest, InABrowserThereIsNoWayOutButClosingThePage) {
    headless::Device(engine).canQuit = false;
    engine.GetSceneLoader().LoadNow(0);
    headless::StepFrames(engine, 2);
    ASSERT_EQ(Menu(), MenuID::Main);
    EXPECT_EQ(ShownButton("QuitButton"), nullptr);
    BackKey();
    EXPECT_EQ(The<PopupFactory>().currentPopup(), nullptr);
    EXPECT_FALSE(engine.QuitRequested());
}

} // namespace
} // namespace scenetest
