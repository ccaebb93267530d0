// Broken content stops only what it breaks: the faulty file is named in the log, the pack
// that holds it is left out of pack select with a note, and the other packs play.
#include "ScriptRun.h"
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(BrokenContent, ABrokenLevelFileCostsOnlyItsPack) {
    const auto folder = e2e::FreshFolder("broken");
    const fs::path content = folder / "content";
    fs::copy(SAGUARO_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "Levels/Pack2/3.txt") << "12\n00\n6\n"; // ends with a line break
    const auto script = folder / "packs.txt";
    std::ofstream(script) << "frames 3\npress PlayButton\nframes 3\nstate\npress PackButton0\n"
                             "frames 2\nstate\n";

    const auto run =
        e2e::Play(script.string(), folder, "--ads off --content " + e2e::Quote(content.string()));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(run.Logged("error: Level file Levels/Pack2/3: the move count on the last line "
                           "(line 4) \"\" is not a decimal integer (does the file end with a line "
                           "break?); the pack \"Pack2\" is missing"))
        << run.log;
    ASSERT_EQ(run.states.size(), 2u);
    std::vector<int> packs;
    for (const auto& pack : run.states[0]["packs"])
        packs.push_back(pack["pack"].get<int>());
    EXPECT_EQ(packs, (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(run.states[1]["menu"], "LevelSelect");
    EXPECT_FALSE(run.states[1]["levels"].empty());
}

// A refused level file and a background that links out of the content cost only themselves:
// the menu has its buttons, the pack shows all 20 places with level 2 shut, and winning level
// 1 opens level 3, every level in its own place.
TEST(BrokenContent, ARefusedLevelAndALinkedOutPictureCostOnlyThemselves) {
    const auto folder = e2e::FreshFolder("refused");
    const fs::path content = folder / "content";
    fs::copy(SAGUARO_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::copy_file(content / "Levels/Pack1/2.txt", folder / "outside.txt");
    fs::remove(content / "Levels/Pack1/2.txt");
    fs::create_symlink(folder / "outside.txt", content / "Levels/Pack1/2.txt");
    fs::copy_file(content / "Sprites/background.svg", folder / "background.svg");
    fs::remove(content / "Sprites/background.svg");
    fs::create_symlink(folder / "background.svg", content / "Sprites/background.svg");
    const auto script = folder / "refused.txt";
    std::ofstream(script) << "frames 3\nstate\npress PlayButton\nframes 2\npress PackButton0\n"
                             "frames 2\nstate\npress LevelEntry 1\nwait 1\ncell 1 0\nwait 0.4\n"
                             "cell 4 2\nwait 9.6\npress LevelsButton\nframes 2\nstate\n";

    const auto run =
        e2e::Play(script.string(), folder, "--ads off --content " + e2e::Quote(content.string()));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    EXPECT_NE(run.log.find("error: The picture \"Sprites/background\" cannot be read"),
              std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find("error: Level file Levels/Pack1/2 is a link out of the content "
                           "folder; level 2 of the pack is shut"),
              std::string::npos)
        << run.log;
    const auto& buttons = run.states[0]["buttons"];
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "PlayButton"), buttons.end());
    for (const std::size_t at : {1u, 2u}) {
        const auto& levels = run.states[at]["levels"];
        ASSERT_EQ(levels.size(), 20u) << at;
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(levels[i]["number"], i + 1) << at;
        EXPECT_EQ(levels[1]["locked"], true) << at;
    }
    EXPECT_EQ(run.states[1]["levels"][2]["locked"], true) << "before the win";
    EXPECT_EQ(run.states[2]["levels"][0]["won"], true);
    EXPECT_EQ(run.states[2]["levels"][2]["locked"], false) << "the win steps over level 2";
}

// A stored language that is not UTF-8 (a hand-edited store) still gives whole state lines.
TEST(BrokenContent, AStoredLanguageThatIsNotUtf8KeepsTheStateLineWhole) {
    const auto folder = e2e::FreshFolder("language-bytes");
    {
        platform::PreferenceStore store(folder / "preferences.sqlite3");
        store.SetString("setting_language", "de\xff\xfe");
    }
    const auto script = folder / "state.txt";
    std::ofstream(script) << "frames 3\nstate\n";
    const auto run = e2e::Play(script.string(), folder, "--ads off");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 1u) << run.log;
    EXPECT_EQ(run.states[0]["menu"], "Main");
}
