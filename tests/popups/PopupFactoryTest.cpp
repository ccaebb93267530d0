/*
 * Checks how popups queue up, show, close and get announced. A description shows at once when
 * nothing is up and otherwise waits; hiding the shown popup, by its button, by Hide or by the back
 * key, brings up the next one. The tests read the result from the factory's state, the fixture's
 * event list and the number of live clones. After hiding popups they step a frame before counting
 * clones. The last test builds its own engine, because it has to start without a factory.
 */
#include "PopupFixture.h"

#include "platform/core/Log.h"
#include "popups/PopupMessagePositiveNegativeAction.h"

#include <stdexcept>

namespace popuptest {
namespace {

class PopupFactoryTest : public PopupFixture {};

TEST_F(PopupFactoryTest, DescriptionsShowOneAtATimeInRequestOrder) {
    Popup* a = factory->CreatePopup(Info(Type::Message, "A", "first"));
    ASSERT_NE(a, nullptr);
    // A is still up, so the request only joins the queue and the caller gets null instead of a
    // popup.
    EXPECT_EQ(factory->CreatePopup(Info(Type::Message, "B", "second")), nullptr);
    EXPECT_EQ(factory->CreatePopup(Info(Type::Message, "C", "third")), nullptr);
    EXPECT_EQ(factory->currentPopup(), a);
    EXPECT_TRUE(a->IsShowing());
    EXPECT_TRUE(PanelShown());

    // The click hides A and brings up B before it returns, so the next popup can be read without
    // stepping a frame.
    ButtonOf(*a, "OkButton").Click();
    Popup* b = factory->currentPopup();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Title(*b), "B");
    ButtonOf(*b, "OkButton").Click();
    ButtonOf(*factory->currentPopup(), "OkButton").Click();

    // The next popup is announced before the hidden one goes; the game controller, which
    // pauses on these, keeps the game paused while the factory still shows a popup.
    EXPECT_EQ(events, (std::vector<std::string>{"created A", "created B", "destroyed A",
                                                "created C", "destroyed B", "destroyed C"}));
    EXPECT_FALSE(factory->popupActive());
    EXPECT_EQ(factory->currentPopup(), nullptr);
    EXPECT_FALSE(PanelShown());
    headless::StepFrames(engine, 1);
    EXPECT_EQ(LivePopups(), 0u);
}

TEST_F(PopupFactoryTest, BackKeyClosesTheShownPopupWithoutItsActions) {
    int actions = 0;
    Popup::PopupAction count;
    count.Subscribe([&] { ++actions; });
    // Both action slots get the same counter, so a zero below rules out either one having run.
    factory->CreatePopup(Info(Type::MessageTutorial, "A", "", count, count));
    factory->CreatePopup(Info(Type::Message, "B", ""));
    PressBack();
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(Clicks(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"created A", "created B", "destroyed A"}));
    // The waiting popup came up during that press and does not take it too.
    ASSERT_NE(factory->currentPopup(), nullptr);
    EXPECT_TRUE(factory->currentPopup()->IsShowing());
    // No new press here: B must outlive these frames and close only on the second PressBack.
    headless::StepFrames(engine, 2);
    EXPECT_TRUE(factory->currentPopup()->IsShowing());
    PressBack();
    EXPECT_FALSE(factory->popupActive());
}

TEST_F(PopupFactoryTest, BackKeyHidesEveryActivePopupInTheSameFrame) {
    factory->CreatePopup(Info(Type::Message, "A", ""));
    // A simple popup does not wait for the listed one, so two are active together and one press
    // has to hide both.
    factory->CreateSimplePopup(Type::MessageIcon);
    headless::StepFrames(engine, 1);
    PressBack();
    EXPECT_FALSE(factory->popupActive());
    headless::StepFrames(engine, 1);
    EXPECT_EQ(LivePopups(), 0u);
}

TEST_F(PopupFactoryTest, SimplePopupsAreNotListedButAreDestroyedAndAnnouncedOnHide) {
    factory->CreatePopup(Type::Message);
    EXPECT_TRUE(factory->popupActive());
    // A popup made from a type alone counts as active, yet it never becomes the current popup.
    EXPECT_EQ(factory->currentPopup(), nullptr);
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(LivePopups(), 1u);
    // With no current popup to ask for, the clone is reached as the factory's last child, so
    // nothing else may be added under the factory before this.
    Popup& simple =
        *factory->Owner().Child(factory->Owner().ChildCount() - 1).GetComponent<Popup>();
    EXPECT_TRUE(simple.IsShowing());
    EXPECT_FALSE(simple.titleHolder->Owner().ActiveSelf());
    simple.Hide();
    // Only the hide is announced, not the creation, and the empty title leaves a trailing space in
    // the entry.
    EXPECT_EQ(events, (std::vector<std::string>{"destroyed "}));
    EXPECT_FALSE(factory->popupActive());
    headless::StepFrames(engine, 1);
    EXPECT_EQ(LivePopups(), 0u);
}

TEST_F(PopupFactoryTest, ATypeRequestWaitsForTheLatestListedPopup) {
    Popup* a = factory->CreatePopup(Info(Type::Message, "A", ""));
    factory->CreatePopup(Type::MessageIcon);
    // Only A is alive: the waiting type request has not made its clone yet.
    EXPECT_EQ(LivePopups(), 1u);
    a->Hide();
    headless::StepFrames(engine, 1);
    ASSERT_EQ(LivePopups(), 1u);
    // The request has now been served, but its popup is unlisted, so the factory is active while
    // the current popup stays null.
    EXPECT_TRUE(factory->popupActive());
    EXPECT_EQ(factory->currentPopup(), nullptr);
}

TEST_F(PopupFactoryTest, MessagesBeyondTheQueueLengthAreDropped) {
    factory->queueLength = 2;
    factory->CreatePopup(std::string("shown")); // taken out of the queue at once
    factory->CreatePopup(std::string("waits 1"));
    factory->CreatePopup(std::string("waits 2"));
    factory->CreatePopup(std::string("dropped"));
    // After "shown" the queue is empty, then it holds 1 and 2; at the limit of 2 the fourth
    // message is lost.
    EXPECT_EQ(factory->QueuedCount(), 2u);
    std::vector<std::string> messages;
    // Hide brings up the next message before it returns, so the loop walks the whole queue without
    // stepping frames and ends at null.
    while (Popup* p = factory->currentPopup()) {
        messages.push_back(p->messageHolder->text);
        EXPECT_FALSE(p->titleHolder->Owner().ActiveSelf());
        p->Hide();
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"shown", "waits 1", "waits 2"}));
}

TEST_F(PopupFactoryTest, ThePanelFollowsThePopupsThatAskForIt) {
    auto noBlock = factory->popupTemplates[static_cast<int>(Type::Message)];
    auto build = noBlock.build;
    // The old build function is captured by copy; calling it through the template from inside the
    // lambda would run the lambda itself again.
    factory->popupTemplates[static_cast<int>(Type::Message)].build = [build](SceneObject& root) {
        build(root);
        // The flag can only be changed after the build, which is what adds the Popup component.
        root.GetComponent<Popup>()->disableOtherInput = false;
    };
    Popup* open = factory->CreatePopup(Info(Type::Message, "open", ""));
    factory->CreatePopup(Info(Type::MessageIcon, "modal", ""));
    // The waiting popup asks for the panel, but only a shown popup can bring it up.
    EXPECT_FALSE(PanelShown());
    open->Hide();
    EXPECT_TRUE(PanelShown()); // the next popup asks for it again
    // The panel takes the taps meant for the screens behind.
    const auto hits = EventSystem::Current()->RaycastAll({5, 5});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->Name(), "BackgroundPanel");
    factory->currentPopup()->Hide();
    EXPECT_FALSE(PanelShown());
}

TEST_F(PopupFactoryTest, KindsAreFoundByTemplateName) {
    Popup* popup = factory->CreatePopup(Info(Type::MessageTutorial, "", ""));
    EXPECT_EQ(factory->GetPopupType(*popup), Type::MessageTutorial);
    EXPECT_NE(dynamic_cast<PopupMessagePositiveNegativeAction*>(popup), nullptr);
    // The kind is looked up from the object's name, so after a rename the same popup matches no
    // template.
    popup->Owner().SetName("Renamed");
    try {
        factory->GetPopupType(*popup);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Given popup is not in the popups list.");
    }
    // The template's own popup is kept aside, never shown.
    Popup* kept = factory->GetPopup(Type::Message);
    ASSERT_NE(kept, nullptr);
    // Repeated calls give the same object, not a fresh clone.
    EXPECT_EQ(factory->GetPopup(Type::Message), kept);
    EXPECT_FALSE(kept->Owner().ActiveInHierarchy());
}

TEST_F(PopupFactoryTest, TheAdvertButtonAsksForALoadedAdvertAndCloses) {
    headless::Ads(engine).loaded = true;
    Popup* popup = factory->CreatePopup(Info(Type::MessageAd, "", ""));
    ButtonOf(*popup, "AdButton").Click();
    EXPECT_EQ(headless::Ads(engine).Shown(), 1);
    EXPECT_FALSE(factory->popupActive());
}

TEST(PopupFactoryInstanceTest, RegistersOnCreationAndReportsWhenMissing) {
    Engine engine;
    headless::Install(engine);
    // The capture must exist before the first instance() call, or the error would be logged
    // unseen.
    LogCapture log;
    EXPECT_EQ(PopupFactory::instance(), nullptr);
    EXPECT_TRUE(log.Contains("error: Missing PopupFactory"));
    auto& first = engine.GetScene().CreateObject("A").AddComponent<PopupFactory>();
    EXPECT_EQ(PopupFactory::instance(), &first);
    auto& second = engine.GetScene().CreateObject("B").AddComponent<PopupFactory>();
    EXPECT_EQ(PopupFactory::instance(), &second); // the last one created wins
    // Removing the newest factory hands the role back to the earlier one, with no frame step
    // needed.
    engine.GetScene().Destroy(second.Owner());
    EXPECT_EQ(PopupFactory::instance(), &first);
}

} // namespace
} // namespace popuptest
