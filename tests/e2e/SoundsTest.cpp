// The sounds of play, as the `state` line names them: a turn's pop, the water on the solving
// turn, the chime on the won screen and the loss; none of them with the effects switched off,
// nor with the main toggle's sound off.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using e2e::FreshFolder;
using e2e::Play;
using nlohmann::json;

struct SoundCase {
    const char* name;
    const char* silencing; // the presses that switch sound off first, or nothing
    bool heard;
};

class PlaySounds : public testing::TestWithParam<SoundCase> {};

int Count(const json& sounds, const char* name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

TEST_P(PlaySounds, ATurnTheWaterTheWinAndTheLossEachStartTheirSound) {
    const auto data = FreshFolder("sounds");
    std::ostringstream script;
    script << "frames 3\n" << GetParam().silencing;
    script << "press PlayButton\nframes 2\npress PackButton0\nframes 2\n"
              "press LevelEntry 1\nwait 1\nstate\n";
    // The first level's two solving turns, then the won screen.
    script << "cell 1 0\nwait 0.4\nstate\ncell 4 2\nwait 0.4\nstate\nwait 9\nstate\n";
    // The same level lost: eight turns of one piece spend its budget.
    script << "press LevelsButton\nframes 2\npress LevelEntry 1\nwait 1\nstate\n";
    for (int turn = 0; turn < 8; ++turn)
        script << "cell 1 0\nwait 0.3\n";
    script << "wait 1.2\nstate\n";
    const auto file = data / "sounds.txt";
    std::ofstream(file) << script.str();

    const auto run = Play(file.string(), data);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 6u) << run.log;
    const auto& s = run.states;
    EXPECT_EQ(s[3]["menu"], "EndWon");
    EXPECT_EQ(s[4]["menu"], "Gameplay");
    EXPECT_EQ(s[5]["menu"], "EndLost");
    if (!GetParam().heard) {
        for (std::size_t i = 1; i < s.size(); ++i)
            EXPECT_EQ(s[i]["sounds"], json::array()) << "state " << i;
        return;
    }
    // Only what started since the line before: the clicks that led here are gone.
    EXPECT_EQ(s[1]["sounds"], json::array({"pop"}));
    EXPECT_EQ(s[2]["sounds"], json::array({"pop", "water"}));
    EXPECT_EQ(Count(s[3]["sounds"], "win"), 1) << s[3]["sounds"];
    EXPECT_EQ(Count(s[3]["sounds"], "pop"), 0) << s[3]["sounds"];
    EXPECT_EQ(Count(s[5]["sounds"], "pop"), 8) << s[5]["sounds"];
    EXPECT_EQ(Count(s[5]["sounds"], "loss"), 1) << s[5]["sounds"];
    EXPECT_EQ(Count(s[5]["sounds"], "win"), 0) << s[5]["sounds"];
}

INSTANTIATE_TEST_SUITE_P(
    Switches, PlaySounds,
    testing::Values(SoundCase{"On", "", true},
                    SoundCase{"EffectsOff",
                              "press SettingsButton\nframes 2\npress EffectsButton\n"
                              "press BackButton\nframes 2\n",
                              false},
                    SoundCase{"MainToggleOff", "press SoundToggle\nframes 2\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
