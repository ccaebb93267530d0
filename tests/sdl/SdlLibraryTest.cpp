#include "platform/sdl/SdlLibrary.h"

#include "SdlFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace sdltest {
namespace {

// SDL starts with the compose table emptied, for its speed; whatever the game starts later (a
// browser opened by a link) must see the player's own setting again.
TEST(SdlLibraryTest, StartingSdlLeavesThePlayersComposeSettingAsItWas) {
    UseOffscreenDrivers();
    for (const std::optional<std::string>& setting :
         {std::optional<std::string>(), std::optional<std::string>("/home/player/.XCompose")}) {
        if (setting)
            setenv("XCOMPOSEFILE", setting->c_str(), 1);
        else
            unsetenv("XCOMPOSEFILE");
        const auto library = platform::sdl::SdlLibrary::Acquire();
        const char* after = std::getenv("XCOMPOSEFILE");
        EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, setting);
    }
    unsetenv("XCOMPOSEFILE");
}

} // namespace
} // namespace sdltest
