#include "FlowScene.h"

#include "board/PipesController.h"

namespace flowtest {
namespace {

using JunctionTutorialTest = FlowScene;

// The junction tip comes with a new player's levels that hold a junction, stays through a
// pause, goes after three turns, and is not shown again once a level has been won.
TEST_F(JunctionTutorialTest, ShowsUntilTheFirstWinAndGoesAfterThreeTurns) {
    SceneObject& tip = Object("MenuCanvas/GameplayMenu/JunctionTip");
    StartLevel(0, 0);
    headless::StepFrames(engine, 2);
    ASSERT_TRUE(tip.ActiveInHierarchy()) << "the first level holds tees";
    game->Pause();
    headless::StepFrames(engine, 2);
    game->Resume();
    headless::StepFrames(engine, 2);
    EXPECT_TRUE(tip.ActiveInHierarchy()) << "a pause does not cost the tip";
    Tap({1, 0});
    Tap({1, 0});
    EXPECT_TRUE(tip.ActiveInHierarchy());
    Tap({1, 0});
    EXPECT_FALSE(tip.ActiveInHierarchy()) << "three turns and it makes way";

    StartLevel(0, 0);
    headless::StepFrames(engine, 2);
    EXPECT_TRUE(tip.ActiveInHierarchy()) << "a restart before any win shows it again";
    SolveAndWaitForWin();
    StartLevel(0, 1);
    headless::StepFrames(engine, 2);
    EXPECT_FALSE(tip.ActiveInHierarchy()) << "after the first win it is not shown";
}

} // namespace
} // namespace flowtest
