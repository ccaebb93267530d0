/*
 * Checks the search for the content folder in two stages. The table compares the list of candidate
 * paths as plain text values, with no folder needing to exist. The fixture then builds real
 * folders under a temporary root and checks that Find returns the first candidate that is a
 * directory, or throws an error that names them all.
 */
#include "app/ContentLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The locator is filled by position: the binary's folder, the source tree, the home folder, the
// user's data folder and the colon-separated list of system data folders.
struct CandidatesCase {
    const char* name;
    ContentLocator locator;
    std::vector<fs::path> expected;
};

TEST(ContentLocatorTest, FoldersAreTriedBesideTheBinaryThenSourceTreeThenDataFolders) {
    // The binary's folder is swapped for its sibling share, so /opt/saguaro/games leads to
    // /opt/saguaro/share. In the third case "::here:/a:" splits into empty entries, "here" and
    // "/a", and only the absolute "/a" gives a candidate.
    const std::vector<CandidatesCase> cases = {
        {"defaults of the data folders",
         {"/opt/saguaro/games", "/src/content", "/home/ana", "", ""},
         {"/opt/saguaro/share/saguaro/content", "/src/content",
          "/home/ana/.local/share/saguaro/content", "/usr/local/share/saguaro/content",
          "/usr/share/saguaro/content"}},
        {"a packaged binary knows no source tree; the variables are followed in order",
         {"/usr/games", "", "/home/ana", "/data", "/b:/a"},
         {"/usr/share/saguaro/content", "/data/saguaro/content", "/b/saguaro/content",
          "/a/saguaro/content"}},
        {"relative and empty entries are invalid and skipped",
         {"/usr/games", "", "relative/home", "relative", "::here:/a:"},
         {"/usr/share/saguaro/content", "/a/saguaro/content"}},
        {"an unknown binary folder is not guessed at",
         {"", "", "", "/d", "/a"},
         {"/d/saguaro/content", "/a/saguaro/content"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.locator.Candidates(), c.expected) << c.name;
    }
}

class ContentLocatorFindTest : public testing::Test {
protected:
    fs::path root;
    ContentLocator locator;

    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // finished name is read back from it.
        std::string pattern = (fs::temp_directory_path() / "saguaro-content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // With the source tree and the user's data folder left empty, three candidates remain, all
        // under root: prefix/share, home/.local/share and system. Nothing installed on the machine
        // can affect the result.
        locator = {root / "prefix" / "games", "", (root / "home").string(), "",
                   (root / "system").string()};
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path Make(const fs::path& folder) {
        fs::create_directories(root / folder);
        return root / folder;
    }
};

// Folders are made from the last candidate to the first, so each new one must take over from the
// one found before.
TEST_F(ContentLocatorFindTest, TheFirstFolderThatExistsWins) {
    const fs::path system = Make("system/saguaro/content");
    EXPECT_EQ(locator.Find(), system);
    const fs::path user = Make("home/.local/share/saguaro/content");
    EXPECT_EQ(locator.Find(), user);
    const fs::path beside = Make("prefix/share/saguaro/content");
    EXPECT_EQ(locator.Find(), beside);
}

TEST_F(ContentLocatorFindTest, NoContentNamesEveryFolderTried) {
    // A file where the folder should be is not content.
    Make("system/saguaro");
    // The temporary stream closes at the end of this statement, so the file exists before Find
    // runs.
    std::ofstream(root / "system/saguaro/content") << "not a folder";
    try {
        locator.Find();
        FAIL() << "content was found in " << root;
    } catch (const ContentNotFound& error) {
        const std::string message = error.what();
        for (const fs::path& folder : locator.Candidates())
            EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
        EXPECT_NE(message.find("--content"), std::string::npos) << message;
    }
}

} // namespace
