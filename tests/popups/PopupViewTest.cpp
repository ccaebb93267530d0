/*
 * Checks single popups cloned by the factory: what they show after Set, when they become visible,
 * and in which order a button press runs things. Set fills the clone from an Info without showing
 * it, and Show makes it visible and starts its growth. A button then runs its action and hides the
 * popup, which fires the hidden callback. The tests record what the callbacks do in local
 * variables, and reuse one clone for several rounds where a later Set has to undo an earlier one.
 */
#include "PopupFixture.h"

#include "platform/storage/ResourceStore.h"
#include "popups/PopupAd.h"

namespace popuptest {
namespace {

class PopupViewTest : public PopupFixture {
protected:
    // A clone filled but not shown, outside the factory's bookkeeping.
    PopupMessagePositiveNegativeAction& Fresh(Type type = Type::MessageTutorial) {
        // The factory returns a base Popup pointer, so type must name a popup that has both a
        // positive and a negative action; for another kind the cast gives null.
        auto* popup =
            dynamic_cast<PopupMessagePositiveNegativeAction*>(factory->InstantiatePopup(type));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
};

TEST_F(PopupViewTest, AClonedPopupStaysHiddenUntilShown) {
    Popup* popup = factory->InstantiatePopup(Type::Message);
    ASSERT_NE(popup, nullptr);
    popup->Owner().SetActive(true); // waking up, it hides itself
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(popup->displayed());
    popup->Set(Info(Type::Message, "Title", "Message"));
    EXPECT_FALSE(popup->IsShowing());
    popup->Show();
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_TRUE(popup->displayed());
}

TEST_F(PopupViewTest, SetShowsOnlyWhatTheDescriptionGives) {
    auto& popup =
        dynamic_cast<PopupMessagePositiveAction&>(*factory->InstantiatePopup(Type::MessageIcon));
    auto icon = engine.GetFacilities().GetResources().LoadSprite("Sprites/star_full");
    Info full(Type::MessageIcon, "Locked", "Finish the earlier packs.");
    full.icon = icon;
    popup.Set(full);
    EXPECT_TRUE(popup.titleHolder->Owner().ActiveSelf());
    EXPECT_EQ(popup.titleHolder->text, "Locked");
    EXPECT_EQ(popup.messageHolder->text, "Finish the earlier packs.");
    EXPECT_TRUE(popup.iconHolder->Owner().ActiveSelf());
    EXPECT_EQ(popup.iconHolder->sprite, icon);

    // The same clone is filled again, so this Set has to switch off the title, message and icon
    // objects that the first one turned on.
    popup.Set(Info(Type::MessageIcon, "", ""));
    EXPECT_FALSE(popup.titleHolder->Owner().ActiveSelf());
    EXPECT_FALSE(popup.messageHolder->Owner().ActiveSelf());
    EXPECT_FALSE(popup.iconHolder->Owner().ActiveSelf());
}

TEST_F(PopupViewTest, ButtonLabelsComeBackToTheTemplateOnEverySet) {
    auto& popup = dynamic_cast<PopupAd&>(*factory->InstantiatePopup(Type::MessageAd));
    // Read before the first Set, while the labels still hold the template's own words.
    const std::string ok = LabelOf(popup, "OkButton");
    const std::string ad = LabelOf(popup, "AdButton");
    Info texts(Type::MessageAd, "", "");
    texts.positiveButtonText = "Yes";
    popup.Set(texts);
    popup.SetAdButtonText("Watch");
    EXPECT_EQ(LabelOf(popup, "OkButton"), "Yes");
    EXPECT_EQ(LabelOf(popup, "AdButton"), "Watch");
    // This Info carries no button text, and Set also drops the "Watch" that came through
    // SetAdButtonText, so an ad label has to be given after Set.
    popup.Set(Info(Type::MessageAd, "", ""));
    EXPECT_EQ(LabelOf(popup, "OkButton"), ok);
    EXPECT_EQ(LabelOf(popup, "AdButton"), ad);
    popup.SetAdButtonText(std::nullopt);
    EXPECT_EQ(LabelOf(popup, "AdButton"), ad);
}

TEST_F(PopupViewTest, ButtonsRunTheirActionThenTheClickThenHideOnce) {
    auto& popup = Fresh();
    std::vector<std::string> order;
    Popup::PopupAction yes, no;
    // Noting the click count inside the callback fixes its place in the order: 0 here means the
    // action ran before the click was counted, and 1 in the hidden callback means after.
    yes.Subscribe([&] { order.push_back("yes, clicks " + std::to_string(Clicks())); });
    no.Subscribe([&] { order.push_back("no"); });
    Popup::PopupEvent hidden;
    hidden.Subscribe(
        [&](Popup&) { order.push_back("hidden, clicks " + std::to_string(Clicks())); });
    popup.Set(Info(Type::MessageTutorial, "t", "m", yes, no, hidden));
    popup.Show();
    ButtonOf(popup, "OkButton").Click();
    EXPECT_EQ(order, (std::vector<std::string>{"yes, clicks 0", "hidden, clicks 1"}));
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_FALSE(popup.displayed());
    popup.Hide(); // already hidden: the callbacks had their one run
    EXPECT_EQ(order.size(), 2u);

    order.clear();
    // The callbacks are handed over again, since the last hide used them up. Clicks() keeps
    // counting across both rounds, so the hidden callback now sees 2.
    popup.Set(Info(Type::MessageTutorial, "t", "m", yes, no, hidden));
    popup.Show();
    ButtonOf(popup, "CloseButton").Click();
    EXPECT_EQ(order, (std::vector<std::string>{"no", "hidden, clicks 2"}));
}

TEST_F(PopupViewTest, ASecondSetReplacesTheHiddenCallbacks) {
    auto& popup = Fresh();
    int first = 0, second = 0;
    Popup::PopupEvent a, b;
    a.Subscribe([&](Popup&) { ++first; });
    b.Subscribe([&](Popup&) { ++second; });
    popup.Set(Info(Type::MessageTutorial, "", "", a));
    popup.Set(Info(Type::MessageTutorial, "", "", b));
    popup.Show();
    popup.Hide();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupViewTest, ShowGrowsThePopupInOnRealTime) {
    auto& popup = Fresh();
    popup.Set(Info(Type::MessageTutorial, "", ""));
    // Game time stands still from here, so the popup can only reach full size if its growth runs
    // on real time.
    engine.GetTime().SetTimeScale(0);
    popup.Show();
    EXPECT_LT(popup.Owner().LocalScale().x, 1.0f);
    // The extra 0.05 s carries the growth past its end, where the scale must be exactly 1.
    headless::StepSeconds(engine, popup.m_showDuration + 0.05f);
    EXPECT_FLOAT_EQ(popup.Owner().LocalScale().x, 1.0f);
}

} // namespace
} // namespace popuptest
