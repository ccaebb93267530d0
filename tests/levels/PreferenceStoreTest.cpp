#include "SaveManagerTestFixture.h"

#include "platform/core/Log.h"

#include <csignal>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

using namespace persistence_test;
using platform::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() : root(MakeTempDir()), file(root / "preferences.sqlite3") {}
    ~PreferenceStoreTest() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root, file;
};

TEST_F(PreferenceStoreTest, EveryKindSurvivesReopeningTheFile) {
    const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const float floats[] = {0.1f, -3.4e38f, std::numeric_limits<float>::denorm_min()};
    // Quotes and SQL in a value and a key must stay plain data.
    const std::string strings[] = {"", "Grüße, 水", "it's \"quoted\"; DROP TABLE preferences;--",
                                   std::string("nul\0inside", 10)};
    {
        PreferenceStore store(file);
        for (std::size_t i = 0; i < std::size(ints); ++i)
            store.SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i)
            store.SetString("'); DELETE FROM preferences; --" + std::to_string(i), strings[i]);
    }
    PreferenceStore store(file);
    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store.GetInt("int" + std::to_string(i), 42), ints[i]) << i;
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(store.GetFloat("float" + std::to_string(i), 42), floats[i]) << i;
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store.GetString("'); DELETE FROM preferences; --" + std::to_string(i), "x"),
                  strings[i])
            << i;
}

TEST_F(PreferenceStoreTest, KeysAreCaseSensitiveAndKindsDoNotMix) {
    PreferenceStore store(file);
    store.SetInt("Score", 1);
    store.SetInt("score", 2);
    EXPECT_EQ(store.GetInt("Score"), 1);
    EXPECT_EQ(store.GetInt("score"), 2);
    EXPECT_FALSE(store.HasKey("SCORE"));

    // A value read as another kind gives the fallback; a set of another kind replaces it.
    EXPECT_EQ(store.GetFloat("Score", -5.f), -5.f);
    EXPECT_EQ(store.GetString("Score", "none"), "none");
    store.SetString("Score", "text");
    EXPECT_EQ(store.GetInt("Score", -7), -7);
    EXPECT_EQ(store.GetString("Score"), "text");
}

TEST_F(PreferenceStoreTest, HasDeleteAndDeleteAll) {
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    store.SetInt("a", 1);
    store.SetFloat("b", 2);
    store.SetString("c", "3");
    EXPECT_TRUE(store.HasKey("a"));

    store.DeleteKey("a");
    store.DeleteKey("never-there"); // nothing to delete is no error
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    store.SetInt("a", 4); // still usable after clearing
    EXPECT_EQ(store.GetInt("a"), 4);
}

TEST_F(PreferenceStoreTest, AWriteIsKeptWhenTheProcessIsKilledRightAfterIt) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No destructors, no close: the value has to be in the files when SetInt returns.
        PreferenceStore store(file);
        store.SetInt("level", 7);
        store.SetString("name", "kept");
        kill(getpid(), SIGKILL);
        _exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetString("name"), "kept");
}

TEST_F(PreferenceStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts) {
    const std::string garbage = "this is not a database, just some bytes\x01\x02\x03";
    WriteFile(file, garbage);

    platform::LogCapture log;
    PreferenceStore store(file);

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename().string().starts_with("preferences.sqlite3.corrupt-"))
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), garbage);

    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0];
    EXPECT_TRUE(line.starts_with("warning: ")) << line;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("fresh", 3);
    EXPECT_EQ(store.GetInt("fresh"), 3);
}

} // namespace
