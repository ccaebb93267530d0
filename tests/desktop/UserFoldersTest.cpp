// The per-user data folder: where the system's variables put it, made for the owner alone, and
// the same place as before for a player who already has progress there.
#include "platform/desktop/UserFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nothing, unsets) a variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* was = std::getenv(name))
            m_was = was;
        Set(value);
    }
    ~ScopedVariable() { Set(m_was); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(m_name, value->c_str(), 1);
        else
            unsetenv(m_name);
    }
    const char* m_name;
    std::optional<std::string> m_was;
};

TEST(UserFolders, TheDataFolderFollowsTheSystemsVariablesAndIsTheOwners) {
    const fs::path root =
        fs::temp_directory_path() / ("saguaro-folders-" + std::to_string(getpid()));
    const struct {
        const char* what;
        std::optional<std::string> dataHome;
        fs::path expected;
    } cases[] = {
        {"XDG_DATA_HOME", (root / "xdg").string(), root / "xdg" / "saguaro" / "saguaro"},
        {"HOME only", std::nullopt, root / "home" / ".local" / "share" / "saguaro" / "saguaro"},
        {"a relative XDG_DATA_HOME is ignored", "relative/data",
         root / "home" / ".local" / "share" / "saguaro" / "saguaro"},
    };
    for (const auto& c : cases) {
        fs::remove_all(root);
        const ScopedVariable home("HOME", (root / "home").string());
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const fs::path folder = platform::desktop::DefaultDataFolder();
        EXPECT_EQ(folder, c.expected) << c.what;
        EXPECT_TRUE(fs::is_directory(folder)) << c.what;
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all)
            << c.what;
        EXPECT_FALSE(fs::exists("relative")) << c.what;
    }
    fs::remove_all(root);
}

} // namespace
} // namespace desktoptest
