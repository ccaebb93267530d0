// What follows a win off the packs' usual road: an endless board's result reads its best and
// leads back to the endless choice, which shows the bests; the last level of the last pack
// brings the finale, with all the stars and the daily board.
#include "FlowScene.h"

#include "flow/EndlessBoards.h"
#include "levels/PackProgress.h"
#include "popups/Popup.h"

namespace flowtest {
namespace {

using Kind = EndlessBoards::Kind;

class EndOfPlayTest : public FlowScene {
protected:
    std::vector<Popup*> Shown() {
        std::vector<Popup*> shown;
        for (Popup* popup : All<Popup>())
            if (popup->displayed() && popup->Owner().ActiveInHierarchy())
                shown.push_back(popup);
        return shown;
    }
    Text& Caption(const char* menu) {
        return At<Text>(std::string("MenuCanvas/") + menu + "/Panel/PackTotal/Caption");
    }
    Text& Best(const char* kind) {
        return At<Text>(std::string("MenuCanvas/MainMenu/EndlessChoice/Panel/Kinds/") + kind +
                        "Best");
    }

    EndlessBoards* endless = &At<EndlessBoards>("GameController");
};

TEST_F(EndOfPlayTest, AnEndlessResultReadsBestAndItsLevelsAreTheEndlessChoice) {
    // With no best to show beside them, the kinds' buttons stand in the middle of the panel.
    const auto& kinds =
        At<platform::RectTransform>("MenuCanvas/MainMenu/EndlessChoice/Panel/Kinds");
    endless->ShowChoice(true);
    headless::StepFrames(engine, 1);
    EXPECT_GT(kinds.anchoredPosition.x, 0);
    endless->ShowChoice(false);
    game->StartEndless(Kind::Hard);
    WinAndWaitForTheResult();
    ASSERT_EQ(Menu(), MenuID::EndWon);
    EXPECT_EQ(Caption("WonMenu").text, "Best");
    const int best = endless->BestScore(Kind::Hard);
    EXPECT_GT(best, 0);

    Press("LevelsButton");
    EXPECT_EQ(Menu(), MenuID::Main);
    ASSERT_TRUE(endless->ChoiceShown());
    EXPECT_EQ(Best("HardButton").text, "Best " + std::to_string(best));
    EXPECT_FALSE(Best("EasyButton").Owner().ActiveInHierarchy()) << "no easy board won yet";
    EXPECT_EQ(kinds.anchoredPosition.x, 0) << "the buttons make room for the best";
    EXPECT_EQ(At<Text>("MenuCanvas/MainMenu/EndlessChoice/Panel/DailyStreak").text,
              "Daily boards in a row: 0");

    // A pack level after it reads the pack's total again, on both result screens.
    StartLevel(0, 0);
    WinAndWaitForTheResult();
    EXPECT_EQ(Caption("WonMenu").text, "Pack total");
    EXPECT_EQ(Caption("LostMenu").text, "Pack total");
}

TEST_F(EndOfPlayTest, TheLastLevelOfTheLastPackBringsTheFinaleWithTheDailyBoard) {
    const auto& packs = levelController->Packs();
    const int last = static_cast<int>(packs.size()) - 1;
    const int level = static_cast<int>(packs.back().levels.size()) - 1;
    ASSERT_TRUE(PackProgress::IsFinalLevel(packs, {last, level}));

    // Any other win has no finale; nor has the last one once the player has moved on.
    StartLevel(last, level - 1);
    WinAndWaitForTheResult();
    headless::StepSeconds(engine, 3);
    EXPECT_TRUE(Shown().empty());
    StartLevel(last, level);
    WinAndWaitForTheResult();
    Press("HomeButton");
    headless::StepSeconds(engine, 3);
    EXPECT_TRUE(Shown().empty());

    StartLevel(last, level);
    WinAndWaitForTheResult();
    headless::StepSeconds(engine, 1);
    EXPECT_TRUE(Shown().empty()) << "the result shows first";
    headless::StepSeconds(engine, 1.5f);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->titleHolder->text, "Every pack watered!");
    const auto stars = PackProgress::StarsOf(packs);
    EXPECT_EQ(stars.earned, 6) << "two levels won with three stars each";
    EXPECT_EQ(shown[0]->messageHolder->text,
              "You earned 6 of " + std::to_string(stars.possible) +
                  " stars.\nA new daily board waits for you every day.");

    Press("OkButton");
    EXPECT_EQ(Menu(), MenuID::Gameplay);
    EXPECT_TRUE(endless->Playing());
    EXPECT_EQ(endless->CurrentKind(), Kind::Daily);
}

} // namespace
} // namespace flowtest
