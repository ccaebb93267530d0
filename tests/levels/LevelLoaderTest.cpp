/*
 * Checks how level text becomes a Level, how a folder of files becomes an ordered list of levels,
 * and how packs reach the LevelController. The parsing tests pass strings straight to
 * LevelLoader::LoadLevel and touch no files. The folder tests write files below the fixture's
 * content folder first and then name that folder to a loader, relative to content. The last test
 * puts a loader and a controller into a scene and compares the loaded packs with the captured log.
 * Faults in a level's text surface as LevelFormatError, while a refused file or a pack that fails
 * in the scene is told by a flag and a log line.
 */
#include "SaveManagerTestFixture.h"

#include "levels/LevelController.h"
#include "levels/LevelLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <functional>
#include <limits>
#include <unistd.h>

using namespace persistence_test;

namespace {

using Rows = std::vector<std::string>;

// What loading the text as a level file says is wrong with it; empty when it loads.
std::string LoadError(const std::string& text) {
    // Only LevelFormatError becomes text here; another exception passes through and fails the
    // calling test.
    try {
        LevelLoader::LoadLevel(text);
    } catch (const LevelFormatError& e) {
        return e.what();
    }
    return "";
}

TEST(LevelLoaderParse, TheElevenLineFileOfFiveRows) {
    // Eleven lines are five rows of pieces, five rows of rotations and the move count. The text
    // ends right after 14, because a final line feed would make the last line an empty move count.
    const std::string text = "30000000\n12210000\n00020000\n00012221\n00000003\n"
                             "00000000\n10130000\n00000000\n00030220\n00000001\n14";
    const Level level = LevelLoader::LoadLevel(text);
    EXPECT_EQ(level.elements, (Rows{"30000000", "12210000", "00020000", "00012221", "00000003"}));
    EXPECT_EQ(level.rotations, (Rows{"00000000", "10130000", "00000000", "00030220", "00000001"}));
    EXPECT_EQ(level.moves, 14);
    // Cells are indexed row first, then column, both from 0: row 1 of the pieces is 12210000, so
    // column 3 holds 1 and column 4 holds 0.
    EXPECT_EQ(level.elements[1][3], '1');
    EXPECT_EQ(level.rotations[1][3], '3');
    EXPECT_EQ(level.elements[1][4], '0');
    // The text carries neither id nor pack, so both stay 0 here; LoadLevels sets them from the
    // file's place and its second argument.
    EXPECT_EQ(level.id, 0);
    EXPECT_EQ(level.packID, 0);
}

TEST(LevelLoaderParse, LinesRowsAndTheMoveLine) {
    struct Case {
        const char* what;
        std::string text;
        Rows elements, rotations;
        std::optional<int> moves; // empty: a format error
    };
    // The last line is the move count and the rows before it are halved, the odd one going to the
    // pieces: "12\n34\n56\n9" has three rows, giving two of pieces and one of rotations. White
    // space around a row or the move line is dropped, but commas and full stops only around a row,
    // so "1200." loads and "14." does not. A move count may carry a sign and must lie within 10000
    // either way.
    const std::vector<Case> cases{
        {"one line", "7", {}, {}, 7},
        {"two lines", "1200\n3", {"1200"}, {}, 3},
        {"four lines", "12\n34\n56\n9", {"12", "34"}, {"56"}, 9},
        {"final line feed", "12\n34\n5\n", {}, {}, std::nullopt},
        {"empty file", "", {}, {}, std::nullopt},
        {"padded move line", "1200\n0000\n 12\r", {"1200"}, {"0000"}, 12},
        {"tab and vertical tab", "1200\n0000\n\t12\v", {"1200"}, {"0000"}, 12},
        {"comma after moves", "1200\n0000\n12,", {}, {}, std::nullopt},
        {"full stop after moves", "1200\n0000\n14.", {}, {}, std::nullopt},
        {"space before a row", " 1200\n0000\n1", {"1200"}, {"0000"}, 1},
        {"full stop after a row", "1200.\n0000\n1", {"1200"}, {"0000"}, 1},
        {"commas and CR around a row", ",1200,\r\n0000\n1", {"1200"}, {"0000"}, 1},
        {"CRLF line ends", "12\r\n34\r\n5", {"12"}, {"34"}, 5},
        {"padding inside a row is no piece", "1 2.0\n..\n3", {}, {}, std::nullopt},
        {"signs", "+14", {}, {}, 14},
        {"negative", "-3", {}, {}, -3},
        {"most moves", "10000", {}, {}, Level::MAX_MOVES},
        {"most moves, negative", "-10000", {}, {}, -Level::MAX_MOVES},
        {"one move too many", "10001", {}, {}, std::nullopt},
        {"a budget past the int range", "1500000000", {}, {}, std::nullopt},
        {"smallest int", "-2147483648", {}, {}, std::nullopt},
        {"past the largest int", "2147483648", {}, {}, std::nullopt},
        {"space after the sign", "- 3", {}, {}, std::nullopt},
        {"two numbers", "1 2", {}, {}, std::nullopt},
        {"hexadecimal", "0x10", {}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Without a move count the case expects a throw, so its rows are left empty and there is
        // no level to compare.
        if (!c.moves) {
            EXPECT_THROW(LevelLoader::LoadLevel(c.text), LevelFormatError) << c.what;
            continue;
        }
        const Level level = LevelLoader::LoadLevel(c.text);
        EXPECT_EQ(level.elements, c.elements) << c.what;
        EXPECT_EQ(level.rotations, c.rotations) << c.what;
        EXPECT_EQ(level.moves, *c.moves) << c.what;
    }
}

// A cell the catalogue has no piece for is refused at load with its line and column, as
// saguaro-levels check words it, instead of loading as a hole in the board.
TEST(LevelLoaderParse, UnknownPieceIdsAreRefusedWithTheirLineAndColumn) {
    const struct {
        const char* text;
        const char* error; // empty: loads
    } cases[] = {
        {"12\n34\n00\n00\n6", ""},
        {"12\n39\n00\n00\n6", "line 2: unknown type id 9 at column 2"},
        {"1a\n34\n00\n00\n6", "line 1: bad character 'a' at column 2"},
        {"12\n34\n00\n0x\n6", "line 4: bad character 'x' at column 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadError(c.text), c.error) << c.text;
}

// The loader is a plain member outside any scene object, so LoadLevels is called directly and its
// exceptions reach the test.
class LevelLoaderFiles : public EngineFixture {
protected:
    void AddFile(const std::string& folder, const std::string& file, const std::string& text) {
        WriteFile(content / folder / file, text);
    }
    std::string ErrorOf(const std::string& folder) {
        try {
            loader.LoadLevels(folder, 0);
        } catch (const LevelFormatError& e) {
            return e.what();
        }
        // A load that succeeds returns words that none of the expected parts occur in, so the test
        // fails with a readable message.
        return "no error";
    }
    LevelLoader loader;
};

TEST_F(LevelLoaderFiles, LevelsAreOrderedByTheNumberInTheirFileNames) {
    // Files are added out of order, and their move counts tell them apart in the result. Sorting
    // names as text would put 10 before 2.
    AddFile("Levels/A", "10.txt", "10");
    AddFile("Levels/A", "2.txt", "2");
    AddFile("Levels/A", "1.txt", "1");
    AddFile("Levels/A", "3.txt", "3");
    AddFile("Levels/A", "03.txt", "103"); // same number as 3: both load, in the store's order
    const auto levels = loader.LoadLevels("Levels/A", 4);
    std::vector<int> moves, ids;
    for (const auto& level : levels) {
        moves.push_back(level.moves);
        ids.push_back(level.id);
        EXPECT_EQ(level.packID, 4);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 2, 103, 3, 10}));
    // Ids are places in the sorted list from 0, not the numbers in the names: 10.txt gets id 4.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(LevelLoaderFiles, AnEmptyOrMissingFolderGivesNoLevels) {
    fs::create_directories(content / "Levels/Empty");
    // Neither folder throws at this level; it is the controller that marks such a pack as missing,
    // as the last test shows.
    EXPECT_TRUE(loader.LoadLevels("Levels/Empty", 0).empty());
    EXPECT_TRUE(loader.LoadLevels("Levels/Missing", 0).empty());
}

TEST_F(LevelLoaderFiles, AFileThatDoesNotParseNamesItselfAndWhatIsWrong) {
    struct Case {
        std::string file, text;
        std::vector<std::string> mentions;
    };
    // The messages name a file by its folder and name without the ending. In the first case the
    // final line feed leaves an empty move count, which the message quotes as "".
    const std::vector<Case> cases{
        {"2.txt", "12\n34\n5\n", {"Levels/Bad0/2", "move count", "\"\""}},
        {"2.txt", "12\n34\n14.", {"Levels/Bad1/2", "\"14.\"", "not a decimal integer"}},
        {"two.txt", "1", {"Levels/Bad2/two", "file name", "not a decimal integer"}},
        {"7.png", "\x89PNG", {"Levels/Bad3/7", "not a text file"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A folder of its own for each case keeps the bad file of one case out of the next; the
        // good 1.txt beside it must not hide the error.
        const std::string folder = "Levels/Bad" + std::to_string(i);
        AddFile(folder, "1.txt", "1");
        AddFile(folder, cases[i].file, cases[i].text);
        const std::string message = ErrorOf(folder);
        for (const auto& part : cases[i].mentions)
            EXPECT_NE(message.find(part), std::string::npos)
                << "\"" << part << "\" not in: " << message;
    }
}

// A level file the store refuses costs only itself: it keeps its place among the sorted files,
// so every later level keeps its id (and with it its stored stars and unlock); the refused one
// is shut, and named once in the log.
TEST_F(LevelLoaderFiles, ARefusedLevelFileKeepsItsPlaceShut) {
    const fs::path outside = root / "outside.txt";
    // The text is a good level, so only the place the link leads to can cause the refusal.
    WriteFile(outside, "12\n00\n6");
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make; // makes the refused 2.txt
        const char* mention;
    } cases[] = {
        {"a link out", [&](const fs::path& f) { fs::create_symlink(outside, f); },
         "link out of the content folder"},
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); },
         "cannot be read"},
        {"300 MB",
         [](const fs::path& f) {
             // The file must exist before resize_file can grow it. 300 shifted left by 20 is
             // 314572800, the byte count the message must show.
             WriteFile(f, "");
             fs::resize_file(f, 300u << 20);
         },
         "holds 314572800 bytes"},
    };
    for (const auto& c : cases) {
        // The index comes from the address of c, so the loop must take c by reference; a copy
        // would not lie in the array.
        const std::string folder = "Levels/Refused" + std::to_string(&c - cases);
        AddFile(folder, "1.txt", "12\n00\n6");
        c.make(content / folder / "2.txt");
        AddFile(folder, "3.txt", "34\n00\n7");
        // A new capture for each case lets the check below demand exactly one line.
        platform::LogCapture log;
        const auto levels = loader.LoadLevels(folder, 1);
        // The refused file still counts: 3.txt is the third level with id 2, where skipping 2.txt
        // would have given it id 1. The size is asserted first because the next lines index the
        // list.
        ASSERT_EQ(levels.size(), 3u) << c.what;
        EXPECT_TRUE(levels[1].unavailable) << c.what;
        EXPECT_TRUE(levels[1].Locked()) << c.what;
        EXPECT_FALSE(levels[2].unavailable) << c.what;
        EXPECT_EQ(levels[2].id, 2) << c.what;
        EXPECT_EQ(levels[2].moves, 7) << c.what << ": level 3 in its own place";
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_NE(log.Lines()[0].find(folder + "/2"), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.mention), std::string::npos) << log.Lines()[0];
    }
}

// A pack folder that cannot be read is not one without level files: it says so.
TEST_F(LevelLoaderFiles, APackFolderThatCannotBeReadSaysSo) {
    // This writes an ordinary file whose path is then given as a pack folder.
    AddFile("Levels", "NotAFolder", "12\n00\n6");
    fs::create_directories(content / "Levels/Shut");
    fs::permissions(content / "Levels/Shut", fs::perms::none);
    const struct {
        const char* folder;
        const char* mention;
    } cases[] = {
        {"Levels/NotAFolder", "Folder Levels/NotAFolder cannot be read: it is not a folder"},
        {"Levels/Shut", "Folder Levels/Shut cannot be read: Permission denied"},
    };
    for (const auto& c : cases) {
        if (std::string(c.folder) == "Levels/Shut" && geteuid() == 0)
            continue; // root reads any folder
        try {
            loader.LoadLevels(c.folder, 0);
            // ADD_FAILURE records the failure without throwing, so the handler below does not run
            // for it.
            ADD_FAILURE() << c.folder << ": a folder that cannot be read loaded";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.mention), std::string::npos) << error.what();
        }
    }
    // Gives the rights back so that the folder can be listed and removed again. The handler above
    // lets the loop reach this line even when loading throws.
    fs::permissions(content / "Levels/Shut", fs::perms::owner_all);
}

TEST_F(LevelLoaderFiles, APackTakesItsNameAndLockFromItsEntry) {
    AddFile("Levels/P", "1.txt", "12\n00\n6");
    // Both values are tried, so a lock that ignored the entry would fail one round. The second
    // argument is the pack's id, which its levels take over.
    for (const bool locked : {false, true}) {
        const Pack pack = loader.LoadPack({"Desert", "Levels/P", locked}, 2);
        EXPECT_EQ(pack.name, "Desert");
        EXPECT_EQ(pack.locked, locked);
        ASSERT_EQ(pack.levels.size(), 1u);
        EXPECT_EQ(pack.levels[0].packID, 2);
        EXPECT_EQ(pack.levels[0].moves, 6);
    }
}

TEST(LevelLoaderParse, FilesAndBoardsPastTheLimitsAreRefused) {
    // Boards are built from the loader's own limits while the expected messages spell out 16, so
    // changing a limit means changing these texts too.
    const std::string row16(LevelLoader::MAX_COLUMNS, '0');
    std::string rows16;
    for (std::size_t r = 0; r < LevelLoader::MAX_ROWS; ++r)
        rows16 += row16 + "\n";
    const struct {
        const char* what;
        std::string text;
        const char* error; // empty: loads
    } cases[] = {
        {"the largest board", rows16 + rows16 + "4", ""},
        {"one row too many", rows16 + "0\n" + rows16 + "0\n4", "rows; a board has at most 16"},
        {"one cell too many", row16 + "0\n" + row16 + "\n4", "cells; a row has at most 16"},
        {"a rotation row too long", row16 + "\n" + row16 + "0\n4", "row 1 has 17 cells"},
        {"a megabyte", std::string(1 << 20, '0') + "\n4", "bytes; a level file holds at most 4096"},
    };
    // An empty expected error needs its own comparison, since searching for an empty string
    // succeeds in any message and would let a refused board pass.
    for (const auto& c : cases) {
        const std::string error = LoadError(c.text);
        if (std::string(c.error).empty())
            EXPECT_EQ(error, "") << c.what;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

// A fault in one pack costs only that pack, and each fault is named once: the other packs load
// and keep their ids.
TEST_F(LevelLoaderFiles, EachContentFaultIsNamedAndTheRestStillLoads) {
    AddFile("Levels/Good", "1.txt", "12\n00\n6");
    AddFile("Levels/Broken", "1.txt", "12\n00\n6");
    // The final line feed spoils only 2.txt, yet the whole pack is expected to be missing, its
    // good 1.txt included.
    AddFile("Levels/Broken", "2.txt", "12\n00\n6\n");
    fs::create_directories(content / "Levels/Empty");
    AddFile("Levels/Looped", "1.txt", "12\n00\n6");
    // The target is relative to the link's own folder, so the link leads to itself.
    fs::create_symlink("loop.txt", content / "Levels/Looped/loop.txt");
    AddFile("Levels/Huge", "1.txt", "1");
    // Together with 1.txt this makes one file more than a pack may hold, 501 in the expected
    // message.
    for (int n = 2; n <= int(LevelLoader::MAX_PACK_LEVELS) + 1; ++n)
        AddFile("Levels/Huge", std::to_string(n) + ".txt", "1");

    // The capture has to stand before the scene is built, so that lines logged while packs load
    // are caught.
    platform::LogCapture log;
    platform::Scene& scene = engine.GetScene();
    scene.BeginBuild();
    platform::SceneObject& object = scene.CreateObject("Levels");
    auto& packs = object.AddComponent<LevelLoader>();
    // The list is filled before the controller is added and the build ends, so it is complete
    // whenever the controller asks for it.
    packs.m_packs = {{"Good", "Levels/Good", false},   {"Broken", "Levels/Broken", false},
                     {"Empty", "Levels/Empty", false}, {"Looped", "Levels/Looped", false},
                     {"Huge", "Levels/Huge", false},   {"Absent", "Levels/Absent", false}};
    auto& controller = object.AddComponent<LevelController>();
    scene.EndBuild();

    const auto& loaded = controller.Packs();
    ASSERT_EQ(loaded.size(), 6u) << "every pack keeps its place";
    EXPECT_EQ(loaded[0].levels.size(), 1u);
    EXPECT_TRUE(loaded[1].missing);
    EXPECT_TRUE(loaded[1].levels.empty());
    EXPECT_TRUE(loaded[2].missing);
    EXPECT_FALSE(loaded[3].missing);
    EXPECT_EQ(loaded[3].levels.size(), 1u) << "the loop is left out, the level beside it loads";
    EXPECT_TRUE(loaded[4].missing);
    EXPECT_TRUE(loaded[5].missing);
    EXPECT_FALSE(LevelController::IsPackLocked(0));
    // Missing packs count as locked although their entries say false, and so do indexes outside
    // the list: 6 is one past the last of six packs, and -1 lies before the first.
    for (int pack : {1, 2, 4, 5, 6, -1})
        EXPECT_TRUE(LevelController::IsPackLocked(pack)) << pack;

    // Five lines for six packs, in pack order, as Good has nothing to report. The equal count also
    // proves that no fault is logged twice.
    const std::vector<std::string> mentions{"Levels/Broken/2", "Levels/Empty", "Looped/loop ",
                                            "Levels/Huge holds 501 files", "Levels/Absent"};
    ASSERT_EQ(log.Lines().size(), mentions.size());
    for (std::size_t i = 0; i < mentions.size(); ++i) {
        EXPECT_TRUE(log.Lines()[i].starts_with("error: ")) << log.Lines()[i];
        EXPECT_NE(log.Lines()[i].find(mentions[i]), std::string::npos) << log.Lines()[i];
    }
}

} // namespace
