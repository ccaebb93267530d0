// Every number a script gives is one the runner can use, or the script is refused at that line
// with a reason; no number reaches a conversion that cannot hold it.
#include "app/Script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string ErrorOf(const std::string& text) {
    std::istringstream in("frames 1\n" + text + "\n");
    try {
        Script::Parse(in, "t.script");
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(ScriptParse, NumbersOutOfReachAreRefusedWithTheirLine) {
    const struct {
        const char* line;
        const char* why; // empty: accepted
    } cases[] = {
        {"frames 1000000", ""},
        {"wait 0.25", ""},
        {"tap 800 450", ""},
        {"press LevelEntry 3", ""},
        {"where cell 1 0", ""},
        {"frames 1e10", "is not a frame count from 0 to 100000000"},
        {"frames -1", "is not a frame count"},
        {"frames 2.5", "is not a whole number"},
        {"frames nan", "is not a finite number"},
        {"wait 1e300", "is not a time from 0 to 86400 seconds"},
        {"wait inf", "is not a finite number"},
        {"wait -2", "is not a time"},
        {"tap 1e30 1e30", "is not a screen position"},
        {"hold 10 10 nan", "is not a finite number"},
        {"cell 1e10 0", "is not an index"},
        {"press LevelEntry 99999999999", "is not an index"},
        {"where press PlayButton 1.5", "is not a whole number"},
        {"tap 12abc 3", "is not a number"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.line);
        if (std::string(c.why).empty()) {
            EXPECT_EQ(error, "") << c.line;
            continue;
        }
        EXPECT_TRUE(error.starts_with("t.script:2: ")) << c.line << ": " << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.line << ": " << error;
    }
}

} // namespace
