// Broken content stops only what it breaks: the faulty file is named in the log, the pack
// that holds it is left out of pack select with a note, and the other packs play.
#include "ScriptRun.h"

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
