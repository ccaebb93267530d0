// The controls a player expects, played through the real binary: the back key, keyboard play,
// the settings screen, Continue.
#include "ScriptRun.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

using e2e::FreshFolder;
using e2e::Play;
using nlohmann::json;

TEST(Controls, TheBackKeyLeadsOneScreenBackAndNeverLeavesTheGame) {
    const auto run = Play("back_key.txt", FreshFolder("back"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 9u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[0]["menu"], "Main"); // the quit question asked and closed again
    EXPECT_EQ(s[0]["popups"], json::array());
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

TEST(Controls, ALevelIsWonWithTheKeyboardAlone) {
    const auto run = Play("keyboard_win.txt", FreshFolder("keyboard"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 7u) << run.log;
    const auto& s = run.states;
    // Each screen's focus comes out on its first button, the back arrow passed over.
    EXPECT_EQ(s[0]["focus"], "PlayButton");
    EXPECT_EQ(s[1]["menu"], "PackSelect");
    EXPECT_EQ(s[1]["focus"], "PackButton0");
    EXPECT_EQ(s[2]["menu"], "LevelSelect");
    EXPECT_EQ(s[2]["focus"], "LevelEntry 1");
    // Space turned the piece under the cursor, at a tap's cost.
    EXPECT_EQ(s[3]["menu"], "Gameplay");
    // The first level has a budget of 8 moves, so one turn leaves 7.
    EXPECT_EQ(s[3]["movesLeft"], 7);
    // During play the focus is a [row, column] pair instead of a button name. The cells (1, 0) and
    // (4, 2) are the two that TimedWinScript taps to solve this same level.
    EXPECT_EQ(s[3]["focus"], json::array({1, 0}));
    EXPECT_EQ(s[4]["focus"], json::array({4, 2}));
    EXPECT_EQ(s[5]["menu"], "EndWon");
    EXPECT_EQ(s[5]["score"], 120);
    // The same 120-point win counts as 3 stars in the level list, so this 6 is on another scale
    // and the two values cannot be swapped.
    EXPECT_EQ(s[5]["stars"], 6);
    EXPECT_EQ(s[6]["menu"], "Gameplay");
    // Levels count from 0 here but from 1 in the button names: level 1 is the one behind
    // "LevelEntry 2".
    EXPECT_EQ(s[6]["level"], 1);
}

namespace {

// A picture that cannot be decoded comes back as an empty Texture instead of an error, so callers
// check the width before they touch pixels.
platform::Texture LoadShot(const e2e::fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces stand for the end-of-stream iterator. A stream buffer iterator hands over
    // raw characters, so no byte is skipped as white space.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return platform::headless::PngCodec().Decode(bytes).value_or(platform::Texture{});
}

// Pixels of the rectangle [x0, x1) × [y0, y1) that differ clearly between two shots.
int Differing(const platform::Texture& a, const platform::Texture& b, int x0, int y0, int x1,
              int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Pixels lie row by row, four bytes each: in a 1600 wide shot (560, 580) starts at
            // byte (580 × 1600 + 560) × 4 = 3714240. The offset comes from the width of `a` and is
            // used for `b` as well, so both shots must have the same size and contain the
            // rectangle.
            const std::size_t i = (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 4;
            int d = 0;
            // Only the first three bytes of a pixel count; a change in alpha alone is not seen.
            for (int c = 0; c < 3; ++c)
                d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            // The limit is on the sum of the three channels: 20 off in each gives 60 and is not
            // counted, 21 in each gives 63 and is.
            count += d > 60 ? 1 : 0;
        }
    return count;
}

} // namespace

// Play spans (590, 597) to (1010, 723) in the 1600 × 900 window; the board cell (1, 0) is
// centred at (187, 333) and (2, 1) at (312, 458).
TEST(Controls, TheFocusRingAndTheHoverStatesAreDrawnOnTheRealBackend) {
    const auto data = FreshFolder("sdl-focus");
    // Play runs the game inside the data folder, so the screenshots are found there afterwards.
    const auto run = Play("sdl_focus_hover.txt", data, "--ads off", e2e::Backend::SdlOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const auto plain = LoadShot(data / "plain.png");
    ASSERT_EQ(plain.width, 1600);
    struct Case {
        const char* shot;
        const char* against;
        int x0, y0, x1, y1; // where it must show
    };
    // Each shot is set against one of the same screen without the effect. The first two rectangles
    // are the Play button widened by 30 pixels at the sides and 17 above and below; the last
    // reaches about 67 pixels each way from the centre of cell (1, 0).
    for (const Case& c : {Case{"hover.png", "plain.png", 560, 580, 1040, 740},
                          Case{"focus.png", "plain.png", 560, 580, 1040, 740},
                          Case{"cell_hover.png", "board.png", 820, 490, 950, 620},
                          Case{"cursor.png", "board.png", 120, 265, 255, 400}}) {
        const auto shot = LoadShot(data / c.shot);
        const auto before = LoadShot(data / c.against);
        // An assertion, because comparing an empty picture would read outside its pixels.
        ASSERT_EQ(shot.width, 1600) << c.shot;
        // The smallest rectangle holds 130 × 130 = 16900 pixels, so a thin ring is enough to pass
        // while a few stray pixels are not.
        EXPECT_GT(Differing(shot, before, c.x0, c.y0, c.x1, c.y1), 400) << c.shot;
        // And nowhere else: the top strip of the screen stays as it was.
        EXPECT_EQ(Differing(shot, before, 0, 0, 1600, 40), 0) << c.shot;
    }
}

TEST(Controls, AScriptKeyTheGameDoesNotKnowFailsTheScript) {
    const auto run = Play("unknown_key.txt", FreshFolder("unknown-key"));
    EXPECT_EQ(run.exitCode, 1);
    // Searched as plain text, because Logged would also require the line to end right after it.
    EXPECT_NE(run.log.find("unknown_key.txt:3: unknown key \"Esc\""), std::string::npos) << run.log;
}

TEST(Controls, TheKeyboardFollowsTheMirroredLayoutInArabic) {
    // The argument replaces Play's default, so "--ads off" has to be given again.
    const auto run = Play("keyboard_arabic.txt", FreshFolder("arabic"), "--ads off --language ar");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 7u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[0]["focus"], "PackButton0");
    // The `where` lines: the first pack right of the second.
    EXPECT_GT(s[1]["x"].get<float>(), s[2]["x"].get<float>());
    EXPECT_EQ(s[3]["focus"], "PackButton1");
    EXPECT_EQ(s[4]["focus"], "PackButton0");
    EXPECT_EQ(s[5]["focus"], "PackButton1");
    EXPECT_EQ(s[6]["menu"], "LevelSelect");
    EXPECT_EQ(s[6]["focus"], "LevelEntry 6");
}

TEST(Controls, SettingsAreStoredAtOnceKeptForTheNextRunAndTheLanguageChangesTheTexts) {
    const auto data = FreshFolder("settings");
    const auto run = Play("settings_change.txt", data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 6u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[0]["menu"], "Settings");
    EXPECT_EQ(s[0]["timeScale"], 0.0);
    // A new player sees the connected pipes; the headless device cannot vibrate.
    EXPECT_EQ(s[0]["settings"], json::parse(R"({"music":true,"effects":true,"language":"device",
                                                "reducedMotion":false,"showConnected":true,
                                                "vibration":false})"));
    EXPECT_EQ(s[1]["settings"], json::parse(R"({"music":false,"effects":true,"language":"English",
                                                "reducedMotion":true,"showConnected":false,
                                                "vibration":false})"));
    EXPECT_EQ(s[1]["title"], "Settings");
    // The list covers the screen: its names and its close button, none of the rows.
    const auto listed = [](const json& state, const char* name) {
        return std::count(state["buttons"].begin(), state["buttons"].end(), name) == 1;
    };
    EXPECT_TRUE(listed(s[2], "LanguageGerman") && listed(s[2], "LanguageDevice")) << s[2];
    EXPECT_FALSE(listed(s[2], "MusicButton")) << s[2];
    EXPECT_EQ(s[3]["menu"], "Settings");
    EXPECT_TRUE(listed(s[3], "MusicButton") && !listed(s[3], "LanguageGerman")) << s[3];
    // German at once: the file, and the title on the screen.
    EXPECT_EQ(s[4]["languageFile"], "_de");
    EXPECT_EQ(s[4]["title"], "Einstellungen");
    EXPECT_EQ(s[5]["menu"], "Main");

    const auto again = Play("settings_kept.txt", data);
    ASSERT_EQ(again.states.size(), 1u) << again.log;
    EXPECT_EQ(again.states[0]["settings"], s[4]["settings"]);
    EXPECT_EQ(again.states[0]["languageFile"], "_de");
}

// The gear stands above the help and sound buttons: Tab reaches it after the main buttons, not
// after everything else.
TEST(Controls, TabOnTheMainMenuTakesTheMainButtonsThenTheRoundOnesFromTheTop) {
    const auto run = Play("main_menu_tab.txt", FreshFolder("tab"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    std::vector<std::string> order;
    for (const json& state : run.states)
        order.push_back(state["focus"]);
    // On a desktop the way out comes last, before the ring starts again.
    EXPECT_EQ(order, (std::vector<std::string>{"PlayButton", "EndlessButton", "SettingsButton",
                                               "HelpButton", "SoundToggle", "PrivacyButton",
                                               "QuitButton", "PlayButton"}));
}

TEST(Controls, ResetProgressAsksFirstThenLocksTheLevelsAgainAndKeepsTheSettings) {
    const auto data = FreshFolder("reset");
    const auto run = Play("reset_progress.txt", data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    const auto& s = run.states;
    ASSERT_EQ(s[0]["popups"].size(), 1u);
    EXPECT_EQ(s[0]["popups"][0]["title"], "Reset progress?");
    EXPECT_EQ(s[1]["popups"], json::array());
    EXPECT_TRUE(run.Logged("info: Progress reset"));
    EXPECT_EQ(s[2]["levels"][0],
              json::parse(R"({"number":1,"locked":false,"stars":0,"won":false})"));
    EXPECT_EQ(s[2]["levels"][1]["locked"], true);
    // The settings were changed before the reset (music, motion, connected pipes, language);
    // the reset is the progress's alone, in this run and the next.
    const json changed = s[0]["settings"];
    EXPECT_EQ(changed["music"], false);
    EXPECT_EQ(changed["language"], "English");
    EXPECT_EQ(s[2]["settings"], changed);
    const auto again = Play("settings_kept.txt", data);
    ASSERT_EQ(again.states.size(), 1u) << again.log;
    EXPECT_EQ(again.states[0]["settings"], changed);
}

TEST(Controls, TheSettingsFromThePauseMenuKeepTheGamePausedAndBackLeadsToThePause) {
    const auto run = Play("settings_from_pause.txt", FreshFolder("settings-pause"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[0]["menu"], "Settings");
    EXPECT_EQ(s[0]["timeScale"], 0.0);
    // The question closed unanswered, by the back key: still the settings, still paused.
    EXPECT_EQ(s[1]["menu"], "Settings");
    EXPECT_EQ(s[1]["popups"], json::array());
    EXPECT_EQ(s[1]["timeScale"], 0.0);
    EXPECT_EQ(s[2]["menu"], "Pause");
    EXPECT_EQ(s[2]["timeScale"], 0.0);
    // The budget of 8 is still whole, so nothing pressed in the menus was taken as a turn.
    EXPECT_EQ(s[2]["movesLeft"], 8);
}

namespace {

// The first level solved, then a state line every tenth of a second until the result shows;
// with reduced motion switched on first when asked.
std::string TimedWinScript(const e2e::fs::path& folder, bool reduced) {
    // The two scripts lie in one folder, so each needs a name of its own.
    const auto file = folder / (reduced ? "timed_reduced.txt" : "timed.txt");
    std::ofstream out(file);
    out << "frames 3\n";
    if (reduced)
        out << "press SettingsButton\nframes 2\npress MotionButton\nkey Escape\nframes 2\n";
    // The second tap solves the board, and the samples below start counting from it.
    out << "press PlayButton\nframes 2\npress PackButton0\nframes 2\npress LevelEntry 1\n"
           "wait 1\ncell 1 0\nwait 0.4\ncell 4 2\n";
    // 120 samples at 0.1 seconds cover 12 seconds; a result that takes longer is not found.
    for (int i = 0; i < 120; ++i)
        out << "wait 0.1\nstate\n";
    // The stream closes when the function returns, so the script is complete on disk before Play
    // starts the game.
    return file.string();
}

// Tenths of a second from the solving turn to the won screen.
int TenthsToTheWonScreen(const e2e::RunResult& run) {
    for (std::size_t i = 0; i < run.states.size(); ++i)
        if (run.states[i]["menu"] == "EndWon")
            return static_cast<int>(i) + 1;
    return -1;
}

} // namespace

TEST(Controls, ReducedMotionReachesTheSameResultAtLeastThreeTimesSooner) {
    const auto folder = FreshFolder("motion");
    // Separate data folders keep the setting and the win of one run out of the other.
    e2e::fs::create_directories(folder / "normal");
    e2e::fs::create_directories(folder / "reduced");
    const auto normal = Play(TimedWinScript(folder, false), folder / "normal");
    const auto reduced = Play(TimedWinScript(folder, true), folder / "reduced");
    ASSERT_EQ(normal.exitCode, 0) << normal.log;
    ASSERT_EQ(reduced.exitCode, 0) << reduced.log;
    const int slow = TenthsToTheWonScreen(normal);
    const int fast = TenthsToTheWonScreen(reduced);
    ASSERT_GT(slow, 0);
    // Without this check a result that failed to appear would pass below, since -1 makes the bound
    // -3.
    ASSERT_GT(fast, 0);
    EXPECT_GE(slow, 3 * fast) << slow << " against " << fast << " tenths";
    // The last sample comes 12 seconds after the solving turn. The first sample with the won
    // screen would be too early to compare, as its score text may still be counting up.
    const auto& last = normal.states.back();
    EXPECT_EQ(reduced.states.back()["score"], last["score"]);
    EXPECT_EQ(reduced.states.back()["stars"], last["stars"]);
    EXPECT_EQ(reduced.states.back()["result"], last["result"]);
}

TEST(Controls, ContinueAppearsOnceALevelWasPlayedAndLevelSelectNamesItsPack) {
    const auto run = Play("continue.txt", FreshFolder("continue"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 4u) << run.log;
    const auto& s = run.states;
    const auto offers = [](const json& state) {
        const auto& buttons = state["buttons"];
        // The buttons are a JSON array of names, and its elements compare directly with a C
        // string.
        return std::find(buttons.begin(), buttons.end(), "ContinueButton") != buttons.end();
    };
    EXPECT_FALSE(offers(s[0]));
    EXPECT_EQ(s[1]["title"], "Red Canyon");
    EXPECT_EQ(s[2]["menu"], "Main");
    EXPECT_TRUE(offers(s[2]));
    EXPECT_EQ(s[3]["menu"], "Gameplay");
    // Both numbers count from 0: the first level of the second pack.
    EXPECT_EQ(s[3]["pack"], 1);
    EXPECT_EQ(s[3]["level"], 0);
}

TEST(Controls, ContinueAfterWinningTheFirstLevelOpensTheSecond) {
    const auto run = Play("continue_after_win.txt", FreshFolder("continue-won"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 1u) << run.log;
    EXPECT_EQ(run.states[0]["menu"], "Gameplay");
    EXPECT_EQ(run.states[0]["pack"], 0);
    EXPECT_EQ(run.states[0]["level"], 1);
}

TEST(Controls, PPausesAndResumesAndRRestarts) {
    const auto run = Play("keyboard_shortcuts.txt", FreshFolder("shortcuts"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[0]["menu"], "Pause");
    EXPECT_EQ(s[0]["timeScale"], 0.0);
    EXPECT_EQ(s[1]["menu"], "Gameplay");
    EXPECT_EQ(s[1]["timeScale"], 1.0);
    // One turn was made before this state, and resuming does not give it back; the restart below
    // does.
    EXPECT_EQ(s[1]["movesLeft"], 7);
    EXPECT_EQ(s[2]["menu"], "Gameplay");
    EXPECT_EQ(s[2]["movesLeft"], 8);
}

// A finger or a mouse button resting on a piece for a second turns it once: one move.
TEST(Controls, ASecondsHoldOnAPieceSpendsOneMove) {
    const auto folder = FreshFolder("hold");
    const std::string toLevel = "frames 3\npress PlayButton\nframes 2\npress PackButton0\n"
                                "frames 2\npress LevelEntry 1\nwait 1\n";
    std::ofstream(folder / "where.txt") << toLevel << "where cell 1 0\n";
    const auto where = Play(folder / "where.txt", folder);
    ASSERT_EQ(where.states.size(), 1u) << where.log;
    std::ofstream(folder / "hold.txt") << toLevel << "state\nhold " << where.states[0]["x"] << " "
                                       << where.states[0]["y"] << " 1\nwait 0.5\nstate\n";
    const auto run = Play(folder / "hold.txt", folder);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u) << run.log;
    EXPECT_EQ(run.states[0]["movesLeft"], 8);
    EXPECT_EQ(run.states[1]["movesLeft"], 7);
}

TEST(Controls, AHintShowsTheNextPieceOfTheRouteForAMove) {
    const auto run = Play("hints.txt", FreshFolder("hints"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 5u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[0]["hint"], nullptr);
    EXPECT_EQ(s[0]["movesLeft"], 8);
    EXPECT_EQ(s[1]["hint"], json::array({1, 0}));
    EXPECT_EQ(s[1]["movesLeft"], 7);
    EXPECT_EQ(s[2]["hint"], nullptr) << "the glow goes with the next turn";
    EXPECT_EQ(s[3]["hint"], json::array({4, 2}));
    EXPECT_EQ(s[3]["movesLeft"], 5);
    EXPECT_EQ(s[4]["menu"], "EndWon");
    EXPECT_EQ(s[4]["score"], 80) << "four moves left: two turns and two hints spent";
}

TEST(Controls, TheBackKeyOnTheDesktopMainMenuAsksBeforeTheGameQuits) {
    const auto run = Play("quit_question.txt", FreshFolder("quit"));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    // The last state line is never written: yes ended the run.
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    const auto& s = run.states;
    const auto offers = [](const json& state) {
        const auto& buttons = state["buttons"];
        return std::find(buttons.begin(), buttons.end(), "QuitButton") != buttons.end();
    };
    EXPECT_TRUE(offers(s[0]));
    EXPECT_EQ(s[1]["menu"], "Main");
    ASSERT_EQ(s[1]["popups"].size(), 1u);
    EXPECT_EQ(s[1]["popups"][0]["title"], "Quit the game?");
    // The back key again: the question closes and the game stays on the main menu.
    EXPECT_EQ(s[2]["menu"], "Main");
    EXPECT_EQ(s[2]["popups"], json::array());
    EXPECT_TRUE(run.Logged("info: Quitting"));
}
