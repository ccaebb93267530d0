// The time scale as one rule of the menu shown, the popups open and the scene's hold.
#include "flow/TimeRule.h"

#include <gtest/gtest.h>

namespace {

using MenuID = MenuController::MenuID;

// Menus that leave the clock running expect exactly 1 and those that stop it exactly 0, so the
// scale is compared without a tolerance.
TEST(TimeRule, TimeRunsOnlyWithNothingBetweenThePlayerAndTheGame) {
    const struct {
        MenuID menu;
        // Each flag is raised alone, over a menu whose scale is otherwise 1, so the 0 expected
        // there can come only from that flag.
        bool popup, held;
        float scale;
    } cases[] = {
        {MenuID::Gameplay, false, false, 1},   {MenuID::Main, false, false, 1},
        {MenuID::PackSelect, false, false, 1}, {MenuID::LevelSelect, false, false, 1},
        {MenuID::Pause, false, false, 0},      {MenuID::Settings, false, false, 0},
        {MenuID::EndWon, false, false, 0},     {MenuID::EndLost, false, false, 0},
        {MenuID::Gameplay, true, false, 0},    {MenuID::PackSelect, true, false, 0},
        {MenuID::Gameplay, false, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeRule::TimeScaleFor(c.menu, c.popup, c.held), c.scale)
            << static_cast<int>(c.menu) << " popup " << c.popup << " held " << c.held;
}

} // namespace
