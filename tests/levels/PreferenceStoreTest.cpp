#include "SaveManagerTestFixture.h"

#include "platform/core/Log.h"
#include "support/FaultyDisk.h"

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace persistence_test;
using platform::PreferenceStore;

namespace {

// Gives each test its own folder and a path in it, but opens no store: the tests prepare the file
// first, or fork before a connection exists.
class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() : root(MakeTempDir()), file(root / "preferences.sqlite3") {}
    ~PreferenceStoreTest() override {
        // The error code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // The order matters: members are initialised as declared, and file is built from root.
    fs::path root, file;
};

TEST_F(PreferenceStoreTest, EveryKindSurvivesReopeningTheFile) {
    const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // A float near the lower end of the range and the smallest denormal would show any narrowing
    // or rounding on the way, as the values are compared exactly below.
    const float floats[] = {0.1f, -3.4e38f, std::numeric_limits<float>::denorm_min()};
    // Quotes and SQL in a value and a key must stay plain data.
    const std::string strings[] = {"", "Grüße, 水", "it's \"quoted\"; DROP TABLE preferences;--",
                                   std::string("nul\0inside", 10)};
    {
        // This store is closed at the end of the block, so the reads below come from a newly
        // opened file.
        PreferenceStore store(file);
        for (std::size_t i = 0; i < std::size(ints); ++i)
            store.SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < std::size(strings); ++i)
            store.SetString("'); DELETE FROM preferences; --" + std::to_string(i), strings[i]);
    }
    PreferenceStore store(file);
    // The fallbacks 42 and "x" are not among the stored values, so a lost entry cannot pass for a
    // kept one, not even the 0 or the empty string.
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
    // There is one entry per key whatever its kind, so this replaces the int 1, and reading an int
    // now gives the fallback.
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
    // On failure fork returns -1; waiting on that value below would mean waiting for any child.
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
    // Only death by SIGKILL counts: a child that failed earlier, or got as far as a normal exit,
    // would prove nothing about sudden death.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    // Opened only after the child is gone, so the parent holds no connection at the fork and reads
    // what the dead process left.
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetString("name"), "kept");
}

TEST_F(PreferenceStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreStarts) {
    const std::string garbage = "this is not a database, just some bytes\x01\x02\x03";
    WriteFile(file, garbage);

    platform::LogCapture log;
    // The move happens in the constructor; by the next line the old file has its new name.
    PreferenceStore store(file);

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename().string().starts_with("preferences.sqlite3.corrupt-"))
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), garbage);

    // One warning must name both the original path and the new one, so the player can find the old
    // file.
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0];
    EXPECT_TRUE(line.starts_with("warning: ")) << line;
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("fresh", 3);
    EXPECT_EQ(store.GetInt("fresh"), 3);
}

// Files that are not ours, one way or another: each is moved aside whole, and a fresh store
// starts beside it.
TEST_F(PreferenceStoreTest, OnlyAFileThatIsNotOurDatabaseIsMovedAside) {
    const auto withSql = [this](const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    const auto damaged = [this] {
        {
            PreferenceStore store(file);
            for (int i = 0; i < 400; ++i)
                store.SetString("key" + std::to_string(i), std::string(200, 'x'));
        }
        // Scribble over a page in the middle of the table: it still opens, but cannot be
        // trusted with writes.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(4096 * 5 + 8);
        const std::string junk(64, '\xee');
        bytes.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    };
    // Two keys of the same length swapped in the file: every page is sound, but the rows are
    // out of key order, so a lookup misses a key that is there and a write adds a second row.
    const auto outOfOrder = [this] {
        {
            PreferenceStore store(file);
            for (const char* key : {"key_a", "key_b", "key_c", "key_d"})
                store.SetInt(key, 1);
        }
        std::string bytes = ReadFile(file);
        const auto a = bytes.find("key_a");
        const auto d = bytes.find("key_d");
        ASSERT_NE(a, std::string::npos);
        ASSERT_NE(d, std::string::npos);
        bytes.replace(a, 5, "key_d");
        bytes.replace(d, 5, "key_a");
        WriteFile(file, bytes);
    };
    // The store's own file name is a link that leads out of its folder.
    const fs::path elsewhere = root.parent_path() / (root.filename().string() + "-outside");
    const auto linkedOut = [&] {
        {
            PreferenceStore store(elsewhere);
            store.SetInt("key1", 5);
        }
        fs::create_symlink(elsewhere, file);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"not a database", [this] { WriteFile(file, "just some bytes\x01\x02\x03"); }},
        {"rows out of key order", outOfOrder},
        {"a link out of its folder", linkedOut},
        {"another table layout", [&] { withSql("CREATE TABLE preferences (key TEXT, data)"); }},
        {"another program's tables", [&] { withSql("CREATE TABLE photos (id, blob)"); }},
        {"damaged inside", damaged},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root);
        c.make();
        const std::string original = ReadFile(file);
        const bool link = fs::is_symlink(file);

        platform::LogCapture log;
        PreferenceStore store(file);
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(root)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("preferences.sqlite3.corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_TRUE(ReadFile(aside[0]) == original) << c.what << ": the file moved aside changed";
        EXPECT_EQ(fs::is_symlink(aside[0]), link) << c.what << ": a link is moved, not followed";
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        const std::string& line = log.Lines()[0];
        EXPECT_TRUE(line.starts_with("warning: ")) << line;
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

        EXPECT_FALSE(store.HasKey("key1")) << c.what;
        store.SetInt("fresh", 3);
        EXPECT_EQ(store.GetInt("fresh"), 3) << c.what;
        EXPECT_TRUE(store.Saving()) << c.what;
        const auto notice = store.TakeNotice();
        ASSERT_TRUE(notice) << c.what << ": the player is told the progress started afresh";
        EXPECT_EQ(notice->cause, PreferenceStore::Notice::StartedAfresh) << c.what;
    }
    EXPECT_EQ(PreferenceStore(elsewhere).GetInt("key1"), 5) << "the link's target is kept";
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(elsewhere.string() + suffix);
}

// A store file of no bytes is a database without a table: the progress it held is gone, and
// the player is told so, as when a damaged one is moved aside.
TEST_F(PreferenceStoreTest, AnEmptyStoreFileIsToldAsProgressStartedAfresh) {
    WriteFile(file, "");
    PreferenceStore store(file);
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Saving());
    const auto notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->cause, PreferenceStore::Notice::StartedAfresh);
    EXPECT_NE(notice->why.find(file.string()), std::string::npos) << notice->why;
    EXPECT_FALSE(store.TakeNotice());

    PreferenceStore again(file); // a fresh store of ours is no news
    EXPECT_FALSE(again.TakeNotice());
}

// A store that cannot be written keeps its file and its progress: it is read, the run's
// writes live in memory, the player is told once.
TEST_F(PreferenceStoreTest, AReadOnlyStoreIsReadAndItsFileKept) {
    {
        PreferenceStore store(file);
        store.SetInt("level", 7);
    }
    const std::string original = ReadFile(file);
    faulty_disk::Installed disk;
    faulty_disk::readOnly = true;
    platform::LogCapture log;
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("level"), 7);
    store.SetInt("level", 8); // no throw: kept for this run
    store.SetInt("new", 1);
    EXPECT_EQ(store.GetInt("level"), 8);
    EXPECT_EQ(store.GetInt("new"), 1);
    EXPECT_FALSE(store.Saving());
    const auto notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->why.find(file.string()), std::string::npos) << notice->why;
    EXPECT_EQ(notice->cause, PreferenceStore::Notice::NotSaving);
    EXPECT_FALSE(store.TakeNotice()); // once
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("warning: ")) << log.Lines()[0];
    EXPECT_TRUE(ReadFile(file) == original) << "the read-only file changed";
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1 + 2)
        << "nothing moved aside (the store and its -wal, -shm)";
}

TEST_F(PreferenceStoreTest, AFullDiskKeepsTheStoreAndSavesWhenThereIsRoomAgain) {
    faulty_disk::Installed disk;
    PreferenceStore store(file);
    store.SetInt("before", 1);
    faulty_disk::full = true;
    platform::LogCapture log;
    store.SetInt("during", 2);
    store.SetInt("during too", 3);
    EXPECT_EQ(store.GetInt("during"), 2);
    EXPECT_FALSE(store.Saving());
    const auto notice = store.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->cause, PreferenceStore::Notice::DiskFull);
    EXPECT_EQ(log.Lines().size(), 1u) << "one warning, not one per write";
    {
        PreferenceStore other(file);
        EXPECT_EQ(other.GetInt("before"), 1);
        EXPECT_FALSE(other.HasKey("during"));
    }
    faulty_disk::full = false;
    store.SetInt("after", 4);
    EXPECT_TRUE(store.Saving());
    PreferenceStore other(file);
    EXPECT_EQ(other.GetInt("during"), 2);
    EXPECT_EQ(other.GetInt("during too"), 3);
    EXPECT_EQ(other.GetInt("after"), 4);
}

// A run that starts on a full disk cannot even open the store for writing: it reads what
// the file holds, keeps its writes in memory, opens for writing again at a later save once
// there is room, and then saves them all.
TEST_F(PreferenceStoreTest, ARunStartedOnAFullDiskSavesOnceThereIsRoom) {
    for (const bool existing : {true, false}) {
        fs::remove_all(root);
        fs::create_directories(root);
        if (existing) {
            PreferenceStore store(file);
            store.SetInt("before", 1);
        }
        faulty_disk::Installed disk;
        faulty_disk::full = true;
        platform::LogCapture log;
        auto store = std::make_unique<PreferenceStore>(file);
        EXPECT_EQ(store->GetInt("before"), existing ? 1 : 0) << existing;
        store->SetInt("won", 2);
        store->SetInt("unlocked", 3);
        EXPECT_EQ(store->GetInt("won"), 2) << existing;
        EXPECT_FALSE(store->Saving()) << existing;
        const auto notice = store->TakeNotice();
        ASSERT_TRUE(notice) << existing;
        EXPECT_EQ(notice->cause, PreferenceStore::Notice::DiskFull) << existing;
        EXPECT_NE(notice->why.find("the disk is full"), std::string::npos) << notice->why;
        EXPECT_EQ(log.Lines().size(), 1u) << existing << ": one warning, not one per write";

        faulty_disk::full = false;
        store->SetInt("after", 4);
        EXPECT_TRUE(store->Saving()) << existing;
        store.reset();
        PreferenceStore other(file);
        EXPECT_EQ(other.GetInt("before"), existing ? 1 : 0) << existing;
        EXPECT_EQ(other.GetInt("won"), 2) << existing;
        EXPECT_EQ(other.GetInt("unlocked"), 3) << existing;
        EXPECT_EQ(other.GetInt("after"), 4) << existing;
    }
}

TEST_F(PreferenceStoreTest, ALockHeldElsewhereWaitsThenSavesLater) {
    PreferenceStore store(file);
    store.SetInt("before", 1);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // BEGIN IMMEDIATE takes SQLite's write lock at once without changing anything, so the store's
    // next write is refused as busy.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    platform::LogCapture log;
    store.SetInt("locked out", 2); // waits for the busy timeout, then keeps it
    EXPECT_EQ(store.GetInt("locked out"), 2);
    EXPECT_TRUE(store.TakeNotice());
    // Gives the lock back, so the write of "after" can go through and the store returns to saving.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.SetInt("after", 3);
    EXPECT_TRUE(store.Saving());
    EXPECT_EQ(log.Lines().size(), 1u);
}

// Another program holding the store's file locked when the game starts is no damage: the file
// stays where it is with every value, the game reads what it can, and the next start saves.
TEST_F(PreferenceStoreTest, AStoreLockedElsewhereAtOpenIsNotMovedAsideAndKeepsItsValues) {
    {
        PreferenceStore store(file);
        store.SetInt("level", 7);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        platform::LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(store.GetInt("level"), 7);
        EXPECT_FALSE(store.Saving());
        EXPECT_TRUE(store.TakeNotice());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("level"), 7);
    store.SetInt("after", 1);
    EXPECT_TRUE(store.Saving());
}

TEST_F(PreferenceStoreTest, TwoGamesStartingTogetherOnANewFolderBothKeepTheirWrites) {
    // The folder does not exist yet, so both processes may try to create the folder, the file and
    // the table at the same moment.
    const fs::path fresh = root / "new" / "preferences.sqlite3";
    pid_t children[2];
    for (int n = 0; n < 2; ++n) {
        children[n] = fork();
        if (children[n] == 0) {
            PreferenceStore store(fresh);
            for (int i = 0; i < 20; ++i)
                store.SetInt("game" + std::to_string(n) + "-" + std::to_string(i), i);
            // _exit ends the child before it can run on into the parent's checks or the fixture's
            // destructor, which would delete the shared folder. The store is not closed either, so
            // its writes must already be in the file. Code 3 marks a child that had fallen back to
            // memory.
            _exit(store.Saving() ? 0 : 3);
        }
    }
    // Both children must have finished before the file is read, or the last values might still be
    // missing.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    PreferenceStore store(fresh);
    EXPECT_EQ(store.GetInt("game0-19"), 19);
    EXPECT_EQ(store.GetInt("game1-19"), 19);
    // Neither process may take the other's half-made file for a foreign one and move it aside, as
    // that would lose its writes.
    for (const auto& entry : fs::directory_iterator(fresh.parent_path()))
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
}

TEST_F(PreferenceStoreTest, ABatchReachesTheFileWholeOrNotAtAll) {
    PreferenceStore store(file);
    store.SetInt("kept", 1);
    store.BeginBatch();
    store.SetInt("a", 1);
    store.BeginBatch(); // nested: joins the outer one
    store.DeleteKey("kept");
    // Ends only the inner batch. If this committed, the store opened below would already see "a".
    store.EndBatch();
    // Inside a batch the store reads its own pending changes, deletions included, while the file
    // keeps its old state.
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("kept"));
    {
        PreferenceStore other(file);
        EXPECT_FALSE(other.HasKey("a")) << "nothing reaches the file before the batch ends";
    }
    // The outermost end writes the set and the delete together, so no reader meets one without the
    // other.
    store.EndBatch();
    {
        PreferenceStore other(file);
        EXPECT_EQ(other.GetInt("a"), 1);
        EXPECT_FALSE(other.HasKey("kept"));
    }
    store.BeginBatch();
    store.SetInt("dropped", 1);
    // Cancelling discards the change for this store's own reads too, not only for the file.
    store.CancelBatch();
    EXPECT_FALSE(store.HasKey("dropped"));
}

} // namespace

// A new player's store created after the first picture: the writes made before wait in memory
// (reads see them) and reach the file together when it is created, by OpenDeferred or at the
// latest when the store closes; from then on each is on disk when it returns. A file that
// exists opens at once.
TEST_F(PreferenceStoreTest, ADeferredNewFileIsCreatedWithTheWritesThatWaited) {
    for (const bool openedBeforeClosing : {true, false}) {
        fs::remove_all(root);
        fs::create_directories(root);
        {
            PreferenceStore store(file, PreferenceStore::Creation::Deferred);
            EXPECT_FALSE(store.HasKey("level"));
            store.SetInt("level", 0);
            store.SetString("language", "de");
            EXPECT_EQ(store.GetString("language"), "de");
            EXPECT_FALSE(store.Saving());
            EXPECT_FALSE(fs::exists(file)) << "created before it was asked for";
            if (!openedBeforeClosing)
                continue;
            store.OpenDeferred();
            EXPECT_TRUE(store.Saving());
            EXPECT_EQ(PreferenceStore(file).GetString("language"), "de");
            store.SetInt("level", 3);
            EXPECT_EQ(PreferenceStore(file).GetInt("level"), 3) << "not on disk at its return";
        }
    }
    PreferenceStore store(file, PreferenceStore::Creation::Deferred);
    EXPECT_EQ(store.GetString("language"), "de") << "the writes were lost at closing";
    EXPECT_TRUE(store.HasKey("level"));
    EXPECT_TRUE(store.Saving()) << "an existing file waits for nothing";
}

// A deferred creation that meets a read-only folder or a full disk gives, when it happens, the
// notice and the one warning an immediate one gives; on a full disk, what waited is saved once
// there is room.
TEST_F(PreferenceStoreTest, ADeferredCreationGivesTheNoticeOfAnImmediateOne) {
    for (std::atomic<bool>* fault : {&faulty_disk::readOnly, &faulty_disk::full}) {
        faulty_disk::Installed disk;
        *fault = true;
        std::optional<PreferenceStore::Notice> immediate;
        {
            fs::remove_all(root);
            fs::create_directories(root);
            platform::LogCapture log;
            immediate = PreferenceStore(file).TakeNotice();
        }
        ASSERT_TRUE(immediate);
        fs::remove_all(root);
        fs::create_directories(root);
        platform::LogCapture log;
        auto store = std::make_unique<PreferenceStore>(file, PreferenceStore::Creation::Deferred);
        store->SetInt("won", 2);
        EXPECT_FALSE(store->TakeNotice()) << "a notice before anything was tried";
        store->OpenDeferred();
        const auto notice = store->TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->cause, immediate->cause);
        EXPECT_EQ(notice->why, immediate->why);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(store->GetInt("won"), 2);
        if (fault == &faulty_disk::full) {
            *fault = false;
            store->SetInt("after", 4);
            EXPECT_TRUE(store->Saving());
            store.reset();
            PreferenceStore other(file);
            EXPECT_EQ(other.GetInt("won"), 2);
            EXPECT_EQ(other.GetInt("after"), 4);
        }
    }
}
