// Flags with bad values stop the game with a clear error instead of doing something else.
#include "app/AppOptions.h"
#include "support/FullTmpfs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// An empty exitCode means the flags were accepted and the game may go on; the refused ones below
// give 2.
struct Outcome {
    std::optional<int> exitCode;
    std::string error;
    AppOptions options;
};

Outcome Parse(std::vector<std::string> args) {
    // Fills argv[0], the program's name in a real command line, so the flags start at index 1.
    args.insert(args.begin(), "saguaro");
    // These pointers lead into the strings of args, so args must not change once they are taken.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    Outcome out;
    testing::internal::CaptureStderr();
    out.exitCode = out.options.Parse(static_cast<int>(argv.size()), argv.data());
    out.error = testing::internal::GetCapturedStderr();
    return out;
}

TEST(AppOptions, BadSeedsAndDataFoldersAreRefused) {
    const std::string file = testing::TempDir() + "saguaro-options-file";
    // A path below a regular file can never become a folder. The temporary stream closes at the
    // end of this statement, so the file exists before any parsing.
    std::ofstream(file) << "x";
    // The second seed is 2^64, one more than 64 bits hold, and "12x" only starts as a number. On
    // Linux /proc/self is a folder that exists but takes no new files.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--seed", "12x"}, "--seed takes a whole number"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir", file + "/inside"}, "cannot hold the saved progress"},
        {{"--data-dir", "/proc/self"}, "cannot hold the saved progress"},
    };
    for (const auto& c : cases) {
        const Outcome out = Parse(c.args);
        EXPECT_EQ(out.exitCode, 2) << c.args[1];
        EXPECT_NE(out.error.find(c.error), std::string::npos) << c.args[1] << ": " << out.error;
    }
    std::filesystem::remove(file);
}

TEST(AppOptions, GoodSeedsAndDataFoldersAreTaken) {
    const std::string folder = testing::TempDir() + "saguaro-options-data/new";
    // This seed is 2^64 - 1, the largest that fits, and the folder is two levels deep, so its
    // parent has to be made too.
    const Outcome out = Parse({"--seed", "18446744073709551615", "--data-dir", folder});
    EXPECT_EQ(out.exitCode, std::nullopt) << out.error;
    EXPECT_EQ(out.options.seed, 18446744073709551615ULL);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the write test leaves nothing behind";
    std::filesystem::remove_all(testing::TempDir() + "saguaro-options-data");
}

} // namespace

namespace {

// A disk that is full when the game starts is no reason to refuse the folder: the game plays
// on and saves once there is room.
TEST(AppOptions, ADataFolderOnAFullDiskIsTaken) {
    full_tmpfs::FullDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Made while there is still room, so that Parse meets a folder that exists and only its
    // writing can fail.
    std::filesystem::create_directories(disk.Folder() / "data");
    disk.Fill();
    const Outcome out = Parse({"--data-dir", (disk.Folder() / "data").string()});
    EXPECT_EQ(out.exitCode, std::nullopt) << out.error;
}

} // namespace
