#include "FlowScene.h"

#include "flow/LevelLabelDisplay.h"
#include "flow/MovesLeftDisplay.h"
#include "flow/PlaceholderText.h"
#include "flow/ScoreCountUp.h"
#include "flow/UIStarGroupAnimated.h"

namespace flowtest {
namespace {

using DisplaysTest = FlowScene;

// The won menu's score count-up, shown with the game's time stopped as on every result menu.
TEST_F(DisplaysTest, CountUpsRunOnRealTimeAndEndOnTheirValue) {
    game->StopTime();
    menus->SetMenu(MenuID::EndWon);
    auto& count = At<ScoreCountUp>("MenuCanvas/WonMenu/Panel/Score");
    const struct {
        int to;
        float duration;
        int afterOneSecond;
    } cases[] = {{200, 3, 67}, {0, 3, 0}, {150, 0, 150}};
    for (const auto& c : cases) {
        count.duration = c.duration;
        count.Set(c.to);
        const int first = std::stoi(count.m_text->text);
        EXPECT_LE(first, c.duration == 0 ? c.to : c.to / 20) << c.to;
        int highest = first;
        for (int frame = 0; frame < 60; ++frame) {
            headless::StepFrames(engine, 1);
            highest = std::max(highest, std::stoi(count.m_text->text));
        }
        EXPECT_NEAR(std::stoi(count.m_text->text), c.afterOneSecond, 2) << c.to;
        for (int frame = 0; frame < 150; ++frame) {
            headless::StepFrames(engine, 1);
            highest = std::max(highest, std::stoi(count.m_text->text));
        }
        EXPECT_EQ(count.m_text->text, std::to_string(c.to));
        EXPECT_EQ(highest, c.to) << "a count-up must not read past its value";
    }
}

TEST_F(DisplaysTest, ResultStarsAppearOneByOneAndOnlyAsManyAsTheRowHolds) {
    game->StopTime();
    menus->SetMenu(MenuID::EndWon);
    auto& row = At<UIStarGroupAnimated>("MenuCanvas/WonMenu/Panel/Result");
    auto shown = [&] {
        int n = 0;
        for (const auto& star : row.m_stars)
            n += star->Owner().ActiveSelf() ? 1 : 0;
        return n;
    };
    row.SetStatus(5);
    EXPECT_EQ(shown(), 1); // the first at once
    headless::StepSeconds(engine, 0.12f);
    EXPECT_EQ(shown(), 2);
    headless::StepSeconds(engine, 0.1f);
    EXPECT_EQ(shown(), 3);

    // A new result hides the old stars, and stars still pending from it never appear.
    row.SetStatus(3);
    row.SetStatus(1);
    headless::StepSeconds(engine, 0.5f);
    EXPECT_EQ(shown(), 1);
    row.SetStatus(-2);
    EXPECT_EQ(shown(), 0);
    row.SetStatus(0);
    headless::StepSeconds(engine, 0.5f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(DisplaysTest, TheGameplayLabelsFollowTheLevelAndTheMoves) {
    game->StartLevel(1, 11);
    const int budget = levelController->CurrentLevelMaxMoves();
    EXPECT_EQ(movesLabel->text, "Moves: " + std::to_string(budget));
    EXPECT_EQ(levelLabel->text, "Red Canyon · Level 12");

    // The move is counted when the turn starts, and the label shows it then.
    const Vector2Int cell = pipes->ActivePipes().front()->index;
    levelController->GridInput()->OnTap.Invoke(cell);
    EXPECT_EQ(movesLabel->text, "Moves: " + std::to_string(budget - 1));

    game->StartLevel(0, 0);
    EXPECT_EQ(levelLabel->text, "Morning Dunes · Level 1");
}

TEST_F(DisplaysTest, ALabelWithoutALevelShowsZeroAndAMissingKeyShowsTheKey) {
    // A fresh engine state: no level has been set yet.
    menus->SetMenu(MenuID::Gameplay);
    EXPECT_EQ(levelLabel->text, "Level 0");

    auto& broken = At<MovesLeftDisplay>("MenuCanvas/GameplayMenu/MovesLabel");
    broken.Owner().SetActive(false);
    broken.m_labelKey = "no_such_key";
    log.Clear();
    broken.Owner().SetActive(true);
    // Neither the loaded file nor the default one has it: the key stands in, once logged.
    EXPECT_EQ(movesLabel->text, "no_such_key");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines().empty() || log.Lines()[0].rfind("error: ", 0) == 0);
}

TEST(PlaceholderTextTest, EveryPlaceholderIsFilledAndNothingElse) {
    const struct {
        const char *text, *placeholder, *value, *result;
    } cases[] = {
        {"Moves: <int1>", "<int1>", "12", "Moves: 12"},
        {"<int1>/<int1>", "<int1>", "3", "3/3"},
        {"No number here", "<int1>", "3", "No number here"},
        {"<int1>", "<int1>", "<int1><int1>", "<int1><int1>"}, // the value is not searched again
        {"Level <int1>", "", "4", "Level <int1>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlowText::FillPlaceholder(c.text, c.placeholder, c.value), c.result) << c.text;
}

} // namespace
} // namespace flowtest
