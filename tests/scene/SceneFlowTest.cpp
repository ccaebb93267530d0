// The game flow on the scene as shipped: what each menu shows, which buttons act, when the
// game is paused and when the desert wind blows.
#include "SceneFixture.h"

#include "popups/PopupFactory.h"

namespace scenetest {
namespace {

class SceneFlowTest : public SceneFixture {};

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

} // namespace
} // namespace scenetest
