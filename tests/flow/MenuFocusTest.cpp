// The keyboard's focus on a small screen of buttons: where the arrows and Tab take it, how a
// grid scrolls to show it, and how a layer on top takes it over.
#include "flow/MenuFocus.h"
#include "../ui/UiFixture.h"
#include "platform/ui/GridLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

class MenuFocusTest : public uitest::UiFixture {
protected:
    MenuFocusTest() {
        canvasObject->AddComponent<RectTransform>().Stretch();
        focus = &scene().CreateObject("Focus").AddComponent<MenuFocus>();
    }

    void Key(const char* name) {
        engine.GetInput().keysDown.insert(name);
        headless::StepFrames(engine, 1);
        headless::StepFrames(engine, 1); // the layout settles, the focus with it
    }
    std::string Focused() const {
        Button* button = focus->Focused();
        return button ? button->Owner().Name() : "";
    }

    MenuFocus* focus = nullptr;

    // Four rows of entries in a viewport that shows three; with `hanging`, each entry has a name
    // of that height under it (as a pack's under its tile) and the grid leaves room for the last.
    ScrollView& FourRowsInAViewOfThree(float hanging) {
        RectTransform& viewport = Widget("Viewport", nullptr, {400, 300});
        viewport.Owner().AddComponent<Image>();
        RectTransform& content = Widget("Content", &viewport.Owner(), {400, 0});
        content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
        auto& grid = content.Owner().AddComponent<GridLayout>();
        grid.cellSize = {100, 100};
        grid.columns = 1;
        grid.paddingBelow = hanging;
        auto& scroll = viewport.Owner().AddComponent<ScrollView>();
        scroll.content.Reset(&content);
        for (int i = 1; i <= 4; ++i) {
            Button& entry = MakeButton("Entry" + std::to_string(i), &content.Owner(), {100, 100});
            if (hanging > 0) {
                RectTransform& name = Widget("Name", &entry.Owner(), {100, hanging});
                name.anchorMin = name.anchorMax = {0.5f, 0};
                name.pivot = {0.5f, 1};
            }
        }
        headless::StepFrames(engine, 1);
        return scroll;
    }
};

// A B C in a row above D, which sits under B.
TEST_F(MenuFocusTest, ArrowsGoToTheNearestButtonThatWayAndTabInReadingOrder) {
    MakeButton("A", nullptr, {100, 80}, {-300, 100});
    MakeButton("B", nullptr, {100, 80}, {0, 100});
    MakeButton("C", nullptr, {100, 80}, {300, 100});
    MakeButton("D", nullptr, {100, 80}, {20, -200});
    Key("Tab");
    EXPECT_EQ(Focused(), "A"); // the first key only brings the focus out
    struct Step {
        const char* key;
        const char* focused;
    };
    for (const Step& s :
         {Step{"Right", "B"}, Step{"Down", "D"}, Step{"Down", "D"}, Step{"Up", "B"},
          Step{"Tab", "C"}, Step{"Tab", "D"}, Step{"Tab", "A"}, Step{"Shift+Tab", "D"},
          // B is nearer but lies straight up, not left.
          Step{"Left", "A"}}) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.focused) << "after " << s.key;
    }
}

TEST_F(MenuFocusTest, EnterPressesTheFocusedButtonAndThePointerPutsTheFocusAway) {
    int clicks = 0;
    Button& button = MakeButton("A", nullptr, {100, 80});
    button.onClick.Subscribe(button, [&clicks] { ++clicks; });
    Key("Enter");
    EXPECT_EQ(clicks, 0);
    Key("Space");
    EXPECT_EQ(clicks, 1);
    Press({50, 50});
    Release();
    EXPECT_FALSE(focus->RingShown());
}

// Stepping down to the fourth scrolls it into view, and back up to the first.
TEST_F(MenuFocusTest, AnEntryScrolledOutOfSightIsScrolledIntoViewWhenFocused) {
    ScrollView& scroll = FourRowsInAViewOfThree(0);
    ASSERT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    Key("Tab");
    Key("Down");
    Key("Down");
    Key("Down");
    EXPECT_EQ(Focused(), "Entry4");
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    Key("Up");
    Key("Up");
    Key("Up");
    EXPECT_EQ(Focused(), "Entry1");
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
}

// The last entry's name comes into view with it.
TEST_F(MenuFocusTest, AFocusedEntryIsScrolledInWithWhatHangsBelowIt) {
    ScrollView& scroll = FourRowsInAViewOfThree(40);
    Key("Tab");
    Key("Down");
    Key("Down");
    Key("Down");
    ASSERT_EQ(Focused(), "Entry4");
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0) << "scrolled to the name's bottom";
}

TEST_F(MenuFocusTest, APanelOnTopTakesTheFocusAndGivesItBackWhenItGoes) {
    MakeButton("Menu", nullptr, {100, 80}, {-300, 0});
    Key("Tab");
    ASSERT_EQ(Focused(), "Menu");
    Image& shade = Panel("Shade", nullptr, {1600, 900});
    MakeButton("Ok", &shade.Owner(), {100, 80});
    headless::StepFrames(engine, 1);
    EXPECT_EQ(Focused(), "Ok");
    shade.Owner().SetActive(false);
    headless::StepFrames(engine, 1);
    EXPECT_EQ(Focused(), "Menu");
}

} // namespace
