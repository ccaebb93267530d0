// A win is saved whole: the game is killed at every write of a win's save (a fault point in the
// store, not a random moment) and the store then holds either the whole win or none of it.
#include "FlowScene.h"

#include "levels/GameStats.h"
#include "platform/storage/PreferenceStore.h"
#include "support/FaultyDisk.h"
#include "support/FullTmpfs.h"

#include <functional>

#include <csignal>
#include <sys/wait.h>

namespace flowtest {
namespace {

class WinDurabilityTest : public FlowScene {
protected:
    fs::path StoreFile() { return data / "preferences.sqlite3"; }

    // Plays level 1 of pack 0 to its save in a child process killed at the `killAt`-th write
    // of the save (from 1); returns whether the save ran to its end before that write.
    bool WinKilledAt(int killAt) {
        const pid_t child = fork();
        if (child == 0) {
            engine.GetFacilities().SetPreferences(std::make_unique<PreferenceStore>(StoreFile()));
            game->StartLevel(0, 0);
            int writes = 0;
            engine.GetFacilities().GetPreferences().SetWriteHook([&] {
                if (++writes == killAt)
                    kill(getpid(), SIGKILL);
            });
            // The win is saved at the solving turn.
            Solve();
            _exit(pipes->PipesConnected() ? 0 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "child failed";
        return WIFEXITED(status);
    }

    struct Saved {
        int best, stars, packTotal, total;
        bool nextOpen;
        bool operator==(const Saved&) const = default;
    };
    Saved Read() {
        engine.GetFacilities().SetPreferences(std::make_unique<PreferenceStore>(StoreFile()));
        const Level& level = LevelAt(0, 0);
        Saved saved{level.MaxScore(), level.MaxStars(), GameStats::GetTotalScore(0),
                    GameStats::TotalScore(), !LevelAt(0, 1).Locked()};
        engine.GetFacilities().SetPreferences(nullptr);
        return saved;
    }
};

TEST_F(WinDurabilityTest, AKillAtAnyWriteOfAWinLeavesAllOrNone) {
    // No connection crosses a fork: the children open the file themselves.
    engine.GetFacilities().SetPreferences(nullptr);
    const fs::path before = data / "before.sqlite3";
    fs::copy_file(StoreFile(), before);
    const Saved none = Read();

    int killAt = 1;
    for (; !WinKilledAt(killAt); ++killAt) {
        EXPECT_EQ(Read(), none) << "killed at write " << killAt;
        fs::remove(StoreFile().string() + "-wal");
        fs::remove(StoreFile().string() + "-shm");
        fs::copy_file(before, StoreFile(), fs::copy_options::overwrite_existing);
    }
    // Best score, stars, pack total, overall total and unlock at least, then the commit.
    EXPECT_GE(killAt, 6);

    const Saved all = Read();
    const int taps = static_cast<int>(testsupport::SolvingTaps(LevelAt(0, 0)).size());
    const int score = (levelController->Packs()[0].levels[0].moves * 2 - taps) * 20;
    EXPECT_EQ(all, (Saved{score, all.stars, score, score, true}));
    EXPECT_GT(all.stars, 0);
    engine.GetFacilities().SetPreferences(std::make_unique<PreferenceStore>(StoreFile()));
}

// A run that starts while the disk is full plays on; its win waits in memory and reaches the
// file at the first save after room came back, in the same run. Once on a disk that fails
// under SQLite, once on a real full disk (a tmpfs, where one can be mounted): there SQLite
// cannot even size the log's shared memory, which it reports as an I/O error.
TEST_F(WinDurabilityTest, AWinOfARunStartedOnAFullDiskIsSavedOnceThereIsRoom) {
    engine.GetFacilities().SetPreferences(nullptr);
    fs::copy_file(StoreFile(), data / "before.sqlite3");
    const Saved none = Read();
    const auto winOnAFullDisk = [&](const fs::path& file, const std::function<void(bool)>& full) {
        full(true);
        engine.GetFacilities().SetPreferences(std::make_unique<PreferenceStore>(file));
        game->StartLevel(0, 0);
        // Taken here, so that its popup does not stop the clock the board's turns run on.
        const auto notice = engine.GetFacilities().GetPreferences().TakeNotice();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->cause, PreferenceStore::Notice::DiskFull);
        Solve();
        EXPECT_FALSE(engine.GetFacilities().GetPreferences().Saving());
        full(false);
        game->StartLevel(0, 1); // the next save
        EXPECT_TRUE(engine.GetFacilities().GetPreferences().Saving());
        engine.GetFacilities().SetPreferences(nullptr);
    };
    {
        faulty_disk::Installed disk;
        winOnAFullDisk(StoreFile(), [](bool full) { faulty_disk::full = full; });
    }
    const Saved saved = Read();
    EXPECT_NE(saved, none);
    EXPECT_GT(saved.best, 0);
    EXPECT_GT(saved.stars, 0);
    EXPECT_TRUE(saved.nextOpen);

    full_tmpfs::FullDisk real;
    if (real.Mounted()) {
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(StoreFile().string() + suffix);
        fs::copy_file(data / "before.sqlite3", real.Folder() / "preferences.sqlite3");
        winOnAFullDisk(real.Folder() / "preferences.sqlite3", [&](bool full) {
            if (full)
                real.Fill();
            else
                real.Free();
        });
        fs::copy_file(real.Folder() / "preferences.sqlite3", StoreFile());
        EXPECT_EQ(Read(), saved) << "the same win, saved on the real disk";
    }
    engine.GetFacilities().SetPreferences(std::make_unique<PreferenceStore>(StoreFile()));
}

} // namespace
} // namespace flowtest
