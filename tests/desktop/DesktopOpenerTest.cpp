// On a Linux desktop an address that no browser takes is reported as not opened, so the game
// can say so: xdg-open missing, or answering with an error.
#include "platform/desktop/DesktopOpener.h"

#include <gtest/gtest.h>

#if SAGUARO_DESKTOP_OPENER

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A PATH holding only a fake xdg-open that ends with the given exit code (none at all for -1).
class FakeOpener {
public:
    explicit FakeOpener(int exitCode)
        : m_dir(fs::temp_directory_path() / ("saguaro-opener-" + std::to_string(::getpid()))),
          m_path(std::getenv("PATH") ? std::getenv("PATH") : "") {
        fs::create_directories(m_dir);
        if (exitCode >= 0) {
            const fs::path script = m_dir / "xdg-open";
            std::ofstream(script) << "#!/bin/sh\nexit " << exitCode << "\n";
            fs::permissions(script, fs::perms::owner_all);
        }
        setenv("PATH", m_dir.c_str(), 1);
    }
    ~FakeOpener() {
        setenv("PATH", m_path.c_str(), 1);
        fs::remove_all(m_dir);
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

private:
    fs::path m_dir;
    std::string m_path;
};

TEST(DesktopOpenerTest, OnlyAnOpenerThatSucceedsCountsAsOpened) {
    struct Case {
        const char* what;
        int exitCode;
        bool opened;
    };
    for (const Case c : {Case{"no xdg-open", -1, false}, Case{"no browser", 3, false},
                         Case{"a browser", 0, true}}) {
        FakeOpener opener(c.exitCode);
        EXPECT_EQ(platform::desktop::OpenWithDesktopOpener("https://saguaro.example.org/"),
                  c.opened)
            << c.what;
    }
}

} // namespace

#endif
