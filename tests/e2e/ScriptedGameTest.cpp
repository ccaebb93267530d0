// The game played from its own binary, the way a player would: scripts of taps and presses,
// checked against the `state` lines and the debug log.
#include "ScriptRun.h"

#include <gtest/gtest.h>

using e2e::FreshFolder;
using e2e::Play;

TEST(ScriptedRun, PressingAButtonThatIsNotShownFailsTheScript) {
    const auto data = FreshFolder("missing");
    const auto run = Play("press_missing_button.txt", data);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.Logged("error: script line 3: no button named \"NoSuchButton\" can be pressed now"))
        << run.log;
    EXPECT_TRUE(run.states.empty());
}
