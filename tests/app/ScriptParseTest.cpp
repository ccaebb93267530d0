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
        // Too small to tell from 0, or beyond a double: refused, not handed on to fail later.
        {"wait 1e-39", "is too small"},
        {"tap 1e-300 5", "is too small"},
        {"hold 10 10 1e-300", "is too small"},
        {"wait 1e-400", "is not a number"},
        {"wait 0", ""},
        {"wait 0.000001", ""},
        // Whole numbers are written in decimal, and a seed is taken exactly or not at all.
        {"frames 0x10", "is not a decimal number"},
        {"wait 0x1p-3", "is not a decimal number"},
        {"seed 9007199254740993", ""},
        {"seed 18446744073709551615", ""},
        {"seed 18446744073709551616", "is not a seed from 0 to 18446744073709551615"},
        {"seed 2^53+1", "is not a seed"},
        {"seed 1e3", "is not a seed"},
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

// The runner uses the numbers the parser read, so a seed past 2^53 is the one written.
TEST(ScriptParse, ASeedIsKeptExactly) {
    std::istringstream in("seed 9007199254740993\n");
    const Script script = Script::Parse(in, "t.script");
    ASSERT_EQ(script.Commands().size(), 1u);
    EXPECT_EQ(script.Commands()[0].seed, 9007199254740993ULL);
}

} // namespace
