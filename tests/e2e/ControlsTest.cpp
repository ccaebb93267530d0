// The controls a player expects, played through the real binary: the back key, keyboard play,
// the settings screen, Continue.
#include "ScriptRun.h"

#include <gtest/gtest.h>

using e2e::FreshFolder;
using e2e::Play;
using nlohmann::json;

TEST(Controls, TheBackKeyLeadsOneScreenBackAndNeverLeavesTheGame) {
    const auto run = Play("back_key.txt", FreshFolder("back"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 9u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[0]["menu"], "Main");
    EXPECT_EQ(s[1]["menu"], "Main");       // from pack select
    EXPECT_EQ(s[2]["menu"], "PackSelect"); // from level select
    // On a popup the key closes the popup and leaves the screen under it as it was.
    EXPECT_EQ(s[3]["menu"], "PackSelect");
    EXPECT_EQ(s[3]["popups"], json::array());
    EXPECT_EQ(s[4]["menu"], "Pause");
    EXPECT_EQ(s[4]["timeScale"], 0.0);
    EXPECT_EQ(s[5]["menu"], "Gameplay");
    EXPECT_EQ(s[5]["timeScale"], 1.0);
    // From the won screen to the pack's levels, the win already shown on them.
    EXPECT_EQ(s[6]["menu"], "LevelSelect");
    EXPECT_EQ(s[6]["levels"][0]["stars"], 3);
    EXPECT_EQ(s[6]["levels"][1]["locked"], false);
    EXPECT_EQ(s[7]["menu"], "EndLost");
    EXPECT_EQ(s[8]["menu"], "LevelSelect");
}
