/*
 * Drives a MenuController in a headless engine and checks which menu objects it shows, which
 * events it raises and what history it keeps. The fixture builds the menus in a scene and writes
 * the leave and set events into one list, so the tests can compare their order as well as their
 * content. The tests begin switching with a forced SetMenu to Main, since Main is already current
 * and an unforced call would do nothing. After that, SetMenu adds to the history and Back takes
 * from it.
 */
#include "flow/MenuController.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace platform;
using MenuID = MenuController::MenuID;

// Seven menu objects, the odd ones with the shared background, and a log of the events.
class MenuControllerTest : public ::testing::Test {
protected:
    MenuControllerTest() {
        headless::Install(engine);
        Scene& s = engine.GetScene();
        menus = &s.CreateObject("Menus").AddComponent<MenuController>();
        background = &s.CreateObject("Background");
        menus->m_Background = background;
        for (int i = 0; i < MenuController::MENU_COUNT; ++i)
            menus->m_Menus[static_cast<std::size_t>(i)] = {
                // The slot index is the MenuID's number, so the flag is false for Main (0) and
                // true for Gameplay (3) and Pause (5).
                s.CreateObject("Menu" + std::to_string(i)), i % 2 == 1};
        menus->OnMenuLeft.Subscribe([this](MenuID id) { Record("left", id); });
        menus->OnMenuSet.Subscribe([this](MenuID id) { Record("set", id); });
    }

    void Record(const char* what, MenuID id) {
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(id)));
    }
    // Returns the indices in ascending order, so comparing with a one-element list also proves
    // that the other menus are hidden.
    std::vector<int> Visible() const {
        std::vector<int> shown;
        for (int i = 0; i < MenuController::MENU_COUNT; ++i)
            if (menus->m_Menus[static_cast<std::size_t>(i)].reference->ActiveSelf())
                shown.push_back(i);
        return shown;
    }

    Engine engine;
    MenuController* menus = nullptr;
    SceneObject* background = nullptr;
    std::vector<std::string> events;
};

TEST_F(MenuControllerTest, HistoryStartsEmptyAndBackWalksItInReverse) {
    menus->SetMenu(MenuID::Main, true, true);
    // Main is reported as left although nothing was shown before, yet this first switch adds no
    // history entry.
    EXPECT_EQ(events, (std::vector<std::string>{"left 0", "set 0"}));
    EXPECT_TRUE(menus->History().empty());
    EXPECT_EQ(Visible(), std::vector<int>{0});
    EXPECT_FALSE(background->ActiveSelf());

    menus->SetMenu(MenuID::PackSelect);
    menus->SetMenu(MenuID::LevelSelect);
    menus->SetMenu(MenuID::Gameplay);
    EXPECT_EQ(menus->History(),
              (std::vector<MenuID>{MenuID::Main, MenuID::PackSelect, MenuID::LevelSelect}));
    EXPECT_EQ(menus->PreviousMenu(), MenuID::LevelSelect);
    EXPECT_TRUE(background->ActiveSelf()); // gameplay (3) has the background here

    // The history holds Main, PackSelect, LevelSelect; each Back takes the last entry and records
    // nothing itself, so three calls empty it.
    for (MenuID expected : {MenuID::LevelSelect, MenuID::PackSelect, MenuID::Main}) {
        menus->Back();
        EXPECT_EQ(menus->CurrentMenu(), expected);
        EXPECT_EQ(Visible(), std::vector<int>{static_cast<int>(expected)});
    }
    EXPECT_TRUE(menus->History().empty());
    events.clear();
    menus->Back(); // nothing to go back to
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(menus->CurrentMenu(), MenuID::Main);
}

TEST_F(MenuControllerTest, OnlyForcedSwitchesRepeatTheCurrentMenu) {
    menus->SetMenu(MenuID::Main, true, true);
    menus->SetMenu(MenuID::Pause);
    events.clear();

    menus->SetMenu(MenuID::Pause, true, false);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(menus->History(), std::vector<MenuID>{MenuID::Main});

    // A forced switch to the shown menu runs in full: events, visibility and a history entry.
    menus->m_Menus[5].reference->SetActive(false);
    menus->SetMenu(MenuID::Pause, true, true);
    EXPECT_EQ(events, (std::vector<std::string>{"left 5", "set 5"}));
    // Menu 5 was hidden by hand above, so seeing it here proves the forced switch applies
    // visibility again.
    EXPECT_EQ(Visible(), std::vector<int>{5});
    EXPECT_EQ(menus->History(), (std::vector<MenuID>{MenuID::Main, MenuID::Pause}));

    // Back onto the shown menu switches nothing but still drops the entry.
    events.clear();
    menus->Back();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(menus->History(), std::vector<MenuID>{MenuID::Main});
    // Only Main is left in the history now, so this second Back really changes the menu.
    menus->Back();
    EXPECT_EQ(menus->CurrentMenu(), MenuID::Main);
}

TEST_F(MenuControllerTest, PreviousMenuNeedsAHistory) {
    // EXPECT_THROW checks only the type, so the message needs a catch block.
    try {
        (void)menus->PreviousMenu();
        FAIL() << "no history yet";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No previous menu!");
    }
    menus->SetMenu(MenuID::Main, true, true);
    // The forced first switch left the history empty, so a current menu alone is not enough.
    EXPECT_THROW((void)menus->PreviousMenu(), std::logic_error);
}

TEST_F(MenuControllerTest, BackKeyReportsTheMenuAndSwitchesNothing) {
    menus->SetMenu(MenuID::Main, true, true);
    menus->SetMenu(MenuID::LevelSelect);
    std::vector<MenuID> backs;
    menus->OnBack.Subscribe([&](MenuID id) { backs.push_back(id); });
    headless::StepFrames(engine, 1);
    EXPECT_TRUE(backs.empty());

    engine.GetInput().keysDown.insert("Escape");
    headless::StepFrames(engine, 2); // the key is down in the first frame only
    EXPECT_EQ(backs, std::vector<MenuID>{MenuID::LevelSelect});
    // The key only raises OnBack with the current menu; going back is left to the subscriber.
    EXPECT_EQ(menus->CurrentMenu(), MenuID::LevelSelect);
}

} // namespace
