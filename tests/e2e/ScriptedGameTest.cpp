// The game played from its own binary, the way a player would: scripts of taps and presses,
// checked against the `state` lines and the debug log.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <utility>

using e2e::FreshFolder;
using e2e::Play;
using nlohmann::json;

namespace {

// Builds the expected button list as a JSON array. Arrays compare element by element, so a check
// against it fails on a missing name, an extra one or a different order.
json Names(std::initializer_list<const char*> names) {
    // A default-made json is null, so starting from an array keeps an empty list equal to `[]`.
    json list = json::array();
    for (const char* n : names)
        list.push_back(n);
    return list;
}

// A won level wears its mark apart from one opened but not yet won.
json Entry(int number, bool locked, int stars, bool won = false) {
    // Braced pairs that each begin with a string become a JSON object. Whole objects are compared,
    // so a key too many in the `state` line fails a check just as a wrong value does.
    return {{"number", number}, {"locked", locked}, {"stars", stars}, {"won", won}};
}

} // namespace

// A press or a cell that is not on the screen stops the script with an error naming it, before
// anything after it runs.
TEST(ScriptedRun, PressingOrAskingForWhatIsNotShownFailsTheScript) {
    const std::string level = "frames 2\npress PlayButton\nframes 2\npress PackButton0\n"
                              "frames 2\npress LevelEntry 1\nwait 1\n";
    // Rows and columns count from zero. With 5 rows of 8 the last cell is 4 7, so `5 0` and `0 8`
    // are each just one step past an edge.
    const struct {
        const char* name;
        std::string script;
        std::string error;
    } CASES[] = {
        {"missing button", "frames 2\nframes 1\npress NoSuchButton\n",
         "script line 3: no button named \"NoSuchButton\" can be pressed now"},
        {"no board", "frames 2\nwhere cell 1 1\n", "script line 2: the board is not shown"},
        // The first level is five rows of eight.
        {"row past the board", level + "where cell 5 0\n",
         "script line 8: the board has no cell 5 0 (it has 5 rows of 8)"},
        {"column past the board", level + "cell 0 8\n",
         "script line 8: the board has no cell 0 8 (it has 5 rows of 8)"},
    };
    const auto data = FreshFolder("missing");
    for (const auto& c : CASES) {
        const auto script = data / "script.txt";
        // The stream is a temporary, closed at the end of this statement, so the script is fully
        // written before Play starts. The trailing `state` would print a line if the script ran on
        // past its error, which is what the check for empty states rules out.
        std::ofstream(script) << c.script << "state\n";
        const auto run = Play(script, data, "--ads off");
        // The checks in this loop are EXPECTs, so one failing case does not keep the later ones
        // from running.
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.Logged("error: " + c.error)) << c.name << "\n" << run.log;
        EXPECT_TRUE(run.states.empty()) << c.name;
    }
}

TEST(ScriptedRun, WhereGivesThePointThatATapPresses) {
    const auto data = FreshFolder("where");
    const auto run = Play("where.txt", data, "--ads off --window 1280x720");
    // An ASSERT, because the lines below index up to states[2] and must not run on a shorter list.
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    EXPECT_EQ(run.states[0]["where"], "press PlayButton");
    EXPECT_EQ(run.states[1]["where"], "cell 2 2");
    EXPECT_EQ(run.states[2], run.states[1]) << "the paused board stays where it was";
    EXPECT_EQ(run.exitCode, 0) << run.log;

    // A tap at the reported point presses the button, on a window of the same size.
    const auto tapScript = data / "tap.txt";
    // The coordinates are copied from the first run's output, so the test holds no pixel positions
    // of its own and follows the button if the layout moves it. Both runs must keep the same
    // `--window` value, or the copied point no longer belongs to the screen being tapped.
    std::ofstream(tapScript) << "frames 3\ntap " << run.states[0]["x"] << " " << run.states[0]["y"]
                             << "\nframes 2\nstate\n";
    const auto tapped = Play(tapScript, data, "--ads off --window 1280x720");
    ASSERT_EQ(tapped.states.size(), 1u) << tapped.log;
    EXPECT_EQ(tapped.states[0]["menu"], "PackSelect");
}

// Without --data-dir a scripted run keeps its progress in a folder of its own, gone when the
// run ends: the player's progress folder under HOME is never made, and a headless run leaves
// HOME as empty as it found it.
TEST(ScriptedRun, WithoutADataFolderTheRunLeavesThePlayersProgressAlone) {
    // Both backends must pass the same checks on the progress and temporary folders; the check for
    // a wholly empty HOME applies to the headless one alone.
    for (const auto backend : {e2e::Backend::Headless, e2e::Backend::SdlOffscreen}) {
        const auto home = FreshFolder("home");
        const auto temp = FreshFolder("tmp");
        const auto logs = FreshFolder("log");
        // XDG_DATA_HOME is unset because an inherited value could send the progress somewhere
        // other than `.local/share` under HOME, and the check there would then pass without
        // proving anything. The working folder, the cache and the log are kept apart from HOME and
        // TMPDIR, so that whatever turns up in those two was left by the run itself.
        const auto run =
            e2e::RunShell("cd " + e2e::Quote(logs / "") +
                              " && env -u XDG_DATA_HOME HOME=" + e2e::Quote(home / "") +
                              " XDG_CACHE_HOME=" + e2e::Quote(logs / "cache") +
                              " TMPDIR=" + e2e::Quote(temp / "") + " " + e2e::Launch(backend) +
                              " --ads off --script " +
                              e2e::Quote(std::string(SAGUARO_SCRIPTS_DIR) + "/win_first_level.txt"),
                          logs / "run.log");
        // Also streamed into the failure messages, where it shows as true or false and tells which
        // backend failed.
        const bool headless = backend == e2e::Backend::Headless;
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.states.size(), 8u) << run.log;
        // The win is kept for the rest of the run.
        EXPECT_EQ(run.states[7]["levels"][0], Entry(1, false, 3, true)) << headless;
        EXPECT_FALSE(e2e::fs::exists(home / ".local/share/saguaro")) << headless;
        // The SDL run is held to less: the game's own folder must be missing, but other entries
        // under HOME are allowed.
        if (headless) {
            EXPECT_TRUE(e2e::fs::is_empty(home));
        }
        EXPECT_TRUE(e2e::fs::is_empty(temp)) << "the run's folder stays behind";
    }
}

// Follows one win through eight `state` lines: main menu, packs, levels, start of play, solving
// turn, result screen twice, and the levels again. A second run on the same data folder then has
// to show the same first three levels, which it can know only from what the first run saved.
TEST(ScriptedGame, WinsTheFirstLevelAndKeepsTheProgressForTheNextRun) {
    const auto data = FreshFolder("win");
    const auto run = Play("win_first_level.txt", data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 8u) << run.log;
    const auto& s = run.states;

    EXPECT_EQ(s[0]["menu"], "Main");
    // This list holds for an unplayed data folder. Once a level has been played, a Continue button
    // joins the main menu.
    EXPECT_EQ(s[0]["buttons"], Names({"QuitButton", "PlayButton", "EndlessButton", "SoundToggle",
                                      "HelpButton", "PrivacyButton", "SettingsButton"}));
    EXPECT_EQ(s[1]["menu"], "PackSelect");
    // Three packs open at start; each later one waits for the pack before it.
    EXPECT_EQ(s[1]["packs"], json::parse(R"([{"pack":0,"locked":false},{"pack":1,"locked":false},
                                              {"pack":2,"locked":false},{"pack":3,"locked":true},
                                              {"pack":4,"locked":true},{"pack":5,"locked":true},
                                              {"pack":6,"locked":true},{"pack":7,"locked":true}])"));
    EXPECT_EQ(s[2]["menu"], "LevelSelect");
    ASSERT_EQ(s[2]["levels"].size(), 20u);
    EXPECT_EQ(s[2]["levels"][0], Entry(1, false, 0));
    EXPECT_EQ(s[2]["levels"][1], Entry(2, true, 0));

    EXPECT_EQ(s[3]["menu"], "Gameplay");
    // JSON numbers compare by value, so this matches whether the line prints 1 or 1.0.
    EXPECT_EQ(s[3]["timeScale"], 1.0);
    // Pack and level count from zero here, while the entries of the level grid count from one:
    // level 0 is the entry with number 1.
    EXPECT_EQ(s[3]["pack"], 0);
    EXPECT_EQ(s[3]["level"], 0);
    EXPECT_EQ(s[3]["budget"], 8);
    EXPECT_EQ(s[3]["movesLeft"], 8);
    EXPECT_EQ(s[3]["pipesConnected"], false);

    // The solving turn: two moves spent, input off, the water on its way.
    EXPECT_EQ(s[4]["movesLeft"], 6);
    EXPECT_EQ(s[4]["pipesConnected"], true);
    // The health is still 3 on the solving turn and reads 4 on the result screen, so these two
    // values tell whether the revival has happened yet.
    EXPECT_EQ(s[4]["cactusHealth"], 3);

    // Six moves left at 20 points each; the result screen is still counting up.
    EXPECT_EQ(s[5]["menu"], "EndWon");
    EXPECT_EQ(s[5]["timeScale"], 0.0);
    EXPECT_EQ(s[5]["score"], 120);
    EXPECT_EQ(s[5]["cactusHealth"], 4);
    // The result screen gives its score as text, unlike the numeric `score` beside it, hence the
    // conversion. Strictly between 0 and 120 means the line was printed in mid-count; the exact
    // figure is left open because it depends on the frame. The next line shows the finished count.
    const int counted = std::stoi(s[5]["result"]["score"].get<std::string>());
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, 120);
    EXPECT_EQ(s[6]["result"], json::parse(R"({"score":"120","total":"120","stars":3})"));
    EXPECT_TRUE(run.Logged("info: Starting level 0 0"));
    EXPECT_TRUE(run.Logged("info: Score: 120/ 60: 6"));

    EXPECT_EQ(s[7]["menu"], "LevelSelect");
    // One win opens exactly the next level: the second is unlocked with no stars, and the third
    // stays locked.
    EXPECT_EQ(s[7]["levels"][0], Entry(1, false, 3, true));
    EXPECT_EQ(s[7]["levels"][1], Entry(2, false, 0));
    EXPECT_EQ(s[7]["levels"][2], Entry(3, true, 0));

    const auto again = Play("progress_kept.txt", data);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    ASSERT_EQ(again.states.size(), 1u);
    EXPECT_EQ(again.states[0]["levels"][0], Entry(1, false, 3, true));
    EXPECT_EQ(again.states[0]["levels"][1], Entry(2, false, 0));
    EXPECT_EQ(again.states[0]["levels"][2], Entry(3, true, 0));
}

TEST(ScriptedGame, BackFromTheLevelsOfAResultScreenLeadsUpToPackSelect) {
    const auto run = Play("won_then_back.txt", FreshFolder("back"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 4u) << run.log;
    std::vector<std::string> menus;
    for (const auto& state : run.states)
        menus.push_back(state["menu"]);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in the list would otherwise split the macro's arguments.
    EXPECT_EQ(menus, (std::vector<std::string>{"EndWon", "LevelSelect", "PackSelect", "Main"}));
}

TEST(ScriptedGame, TheLastMoveOnAnUnsolvedBoardLosesAndRetryStartsAfresh) {
    const auto run = Play("lose_and_retry.txt", FreshFolder("lose"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 4u) << run.log;
    const auto& s = run.states;
    // Seven of the eight moves are spent, and play goes on. The next line has the eighth spent
    // with the pipes still apart, which is what leads to the lost screen.
    EXPECT_EQ(s[0]["movesLeft"], 1);
    EXPECT_EQ(s[0]["menu"], "Gameplay");
    EXPECT_EQ(s[1]["movesLeft"], 0);
    EXPECT_EQ(s[1]["pipesConnected"], false);
    EXPECT_EQ(s[2]["menu"], "EndLost");
    EXPECT_EQ(s[2]["score"], 0);
    // Retry stands where the won screen offers Next.
    EXPECT_EQ(s[2]["buttons"], Names({"HomeButton", "LevelsButton", "RetryButton"}));
    EXPECT_EQ(s[3]["menu"], "Gameplay");
    EXPECT_EQ(s[3]["movesLeft"], 8);
    EXPECT_EQ(s[3]["timeScale"], 1.0);
}

TEST(ScriptedGame, PauseStopsTheClockAndResumeStartsIt) {
    const auto run = Play("pause_resume.txt", FreshFolder("pause"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 4u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[0]["menu"], "Pause");
    EXPECT_EQ(s[0]["timeScale"], 0.0);
    EXPECT_EQ(s[0]["buttons"],
              Names({"ResumeButton", "RestartButton", "QuitButton", "SettingsButton"}));
    EXPECT_EQ(s[1]["timeScale"], 0.0);
    EXPECT_EQ(s[2]["menu"], "Gameplay");
    EXPECT_EQ(s[2]["timeScale"], 1.0);
    EXPECT_EQ(s[3]["menu"], "Gameplay");
    // The full budget, as at the start of the level in the win test.
    EXPECT_EQ(s[3]["movesLeft"], 8);
}

TEST(ScriptedGame, QuittingDuringTheEndWaitStillRecordsTheWin) {
    const auto run = Play("quit_during_end_wait.txt", FreshFolder("quit"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    const auto& s = run.states;
    // Revived, but the second before the result screen has not run out.
    EXPECT_EQ(s[0]["menu"], "Gameplay");
    // Health 4 with the menu still at Gameplay places this line between the revival and the result
    // screen.
    EXPECT_EQ(s[0]["cactusHealth"], 4);
    EXPECT_EQ(s[1]["menu"], "Main");
    EXPECT_EQ(s[2]["menu"], "EndWon");
    // The same score as in an uninterrupted win, so leaving for the main menu costs the player
    // nothing.
    EXPECT_EQ(s[2]["score"], 120);
    EXPECT_TRUE(run.Logged("info: Score: 120/ 60: 6"));
}

TEST(ScriptedGame, ALevelStartedDuringTheEndWaitKeepsTheWin) {
    const auto run = Play("start_during_end_wait.txt", FreshFolder("restart"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u) << run.log;
    EXPECT_EQ(run.states[0]["menu"], "Gameplay");
    EXPECT_TRUE(run.Logged("info: Score: 120/ 60: 6"));
    // The stars must be kept as well as the win, although another level began before the result
    // screen came up.
    EXPECT_EQ(run.states[1]["levels"][0], Entry(1, false, 3, true));
    EXPECT_EQ(run.states[1]["levels"][1], Entry(2, false, 0));
}

TEST(ScriptedGame, ALockedPackExplainsItselfAndTheBackKeyClosesTheMessage) {
    const auto run = Play("locked_pack_popup.txt", FreshFolder("popup"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u) << run.log;
    const auto& s = run.states;
    // The whole array is compared, so a second popup would fail this too.
    EXPECT_EQ(s[0]["popups"], json::parse(R"([{"type":"Message","title":"Locked"}])"));
    EXPECT_EQ(s[0]["timeScale"], 0.0);
    // Only the message can be pressed while it is up.
    EXPECT_EQ(s[0]["buttons"], Names({"OkButton", "CloseButton"}));
    EXPECT_EQ(s[1]["popups"], json::array());
    EXPECT_EQ(s[1]["timeScale"], 1.0);
    // The back key is used up by closing the message; it does not also lead out of the pack menu.
    EXPECT_EQ(s[1]["menu"], "PackSelect");
}

TEST(ScriptedGame, AHouseAdvertCoversTheGameUntilClosed) {
    const auto run = Play("house_advert.txt", FreshFolder("advert"), "--ads house");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    // Expected twice, before the advert and after it is closed, to show that the same screen comes
    // back.
    const auto wonScreen = Names({"HomeButton", "LevelsButton", "NextButton"});
    EXPECT_EQ(run.states[0]["buttons"], wonScreen) << "no advert at the first win";
    // The advert lies over the result screen without replacing it: the menu name stays, while the
    // list of buttons shrinks to the advert's own.
    EXPECT_EQ(run.states[1]["menu"], "EndWon");
    EXPECT_EQ(run.states[1]["buttons"], Names({"AdvertCloseButton"}));
    EXPECT_EQ(run.states[2]["buttons"], wonScreen);
}

TEST(ScriptedGame, TheSoundToggleSilencesTheGameAndIsRemembered) {
    const auto data = FreshFolder("sound");
    const auto run = Play("sound_off.txt", data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u) << run.log;
    // Any volume above zero will do, so the starting level can be changed without touching this
    // test.
    EXPECT_GT(run.states[0]["volume"].get<float>(), 0.0f);
    EXPECT_EQ(run.states[1]["volume"], 0.0);
    // A second run on the same folder, so the silence has to come from the saved setting.
    const auto again = Play("main_menu.txt", data);
    ASSERT_EQ(again.states.size(), 1u) << again.log;
    EXPECT_EQ(again.states[0]["volume"], 0.0);
}

TEST(ScriptedGame, TheDeviceLanguageChoosesTheTexts) {
    struct Case {
        const char* language;
        const char* file;
    };
    // The suffix is not simply the device's code: `de-DE` loses its region, and `zh-TW` becomes
    // `_cn_tr`.
    for (const Case& c : {Case{"en-US", ""}, Case{"de-DE", "_de"}, Case{"ja", "_ja"},
                          Case{"ar", "_ar"}, Case{"zh-TW", "_cn_tr"}, Case{"sv-SE", ""}}) {
        // Each language asks for a fresh folder, so that nothing saved under one can decide the
        // texts of the next.
        const auto run = Play("main_menu.txt", FreshFolder("language"),
                              std::string("--ads off --language ") + c.language);
        ASSERT_EQ(run.states.size(), 1u) << c.language << run.log;
        EXPECT_EQ(run.states[0]["languageFile"], c.file) << c.language;
    }
}

// On a phone held upright (1080 × 1920 and 1170 × 2532 at three pixels a point) the board is
// shown turned, its cells at least 56 points (168 pixels) apart, and all of it on the screen.
TEST(ScriptedRun, UprightTheTurnedBoardsCellsAreAtLeast56PointsAndAllOnScreen) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1170, 2532}}) {
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        const auto run =
            Play("portrait_board.txt", FreshFolder("portrait"), "--ads off --window " + shape);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.states.size(), 6u) << run.log;
        const auto point = [&](std::size_t i) {
            return std::pair{run.states[i]["x"].get<float>(), run.states[i]["y"].get<float>()};
        };
        const auto apart = [&](std::size_t a, std::size_t b) {
            // The straight-line distance is the same whichever way the board is turned, so the
            // spacing checks need not know which axis a row runs along.
            return std::hypot(point(a).first - point(b).first, point(a).second - point(b).second);
        };
        EXPECT_GE(apart(0, 1), 168) << shape << ": along a row";
        EXPECT_GE(apart(0, 2), 168) << shape << ": down a column";
        // Turned: the board's rows run across the screen, its columns down it.
        EXPECT_GT(point(1).second, point(0).second) << shape;
        // Every corner cell whole on the screen: its centre half a cell from each edge.
        const float half = apart(0, 1) / 2;
        // With cells 168 pixels apart, half is 84, so on a 1080 × 1920 screen a corner's centre
        // must have x from 84 to 996 and y from 84 to 1836. If the four corners fit, so does the
        // rest of the grid between them.
        for (std::size_t corner : {0u, 3u, 4u, 5u}) {
            const auto [x, y] = point(corner);
            EXPECT_GE(x, half) << shape << " " << run.states[corner]["where"];
            EXPECT_LE(x, width - half) << shape << " " << run.states[corner]["where"];
            EXPECT_GE(y, half) << shape << " " << run.states[corner]["where"];
            EXPECT_LE(y, height - half) << shape << " " << run.states[corner]["where"];
        }
    }
}
