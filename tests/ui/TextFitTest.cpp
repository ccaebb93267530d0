// A text that does not fit its box is set smaller down to the floor, then wrapped where the box
// holds more lines, and only then cut short; a paragraph's box wraps first. Every character is
// half as wide as the size here and a line as tall, so the cases read off the strings.
#include "platform/text/TextFit.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace {

float HalfWidthCharacters(std::string_view utf8, int pixels) {
    const auto count = icu::UnicodeString::fromUTF8(
                           icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))
                           .countChar32();
    return static_cast<float>(count) * static_cast<float>(pixels) * 0.5f;
}

struct Case {
    const char* name;
    const char* text;
    platform::TextBox box; // width, height, pixels, floor, wrap
    int pixels;
    std::vector<std::string> lines;
    bool cut = false;
};

class TextFitTest : public ::testing::TestWithParam<Case> {};

TEST_P(TextFitTest, SetsTheTextIntoItsBox) {
    const Case& c = GetParam();
    const platform::FittedText fitted = platform::FitText(c.text, "en", c.box, HalfWidthCharacters,
                                                          [](int pixels) { return float(pixels); });
    EXPECT_EQ(fitted.pixels, c.pixels);
    EXPECT_EQ(fitted.lines, c.lines);
    EXPECT_EQ(fitted.cut, c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFitTest,
    ::testing::Values(
        Case{"FitsAtItsOwnSize", "Play", {100, 30, 20, 10, true}, 20, {"Play"}},
        // 13 characters at 15 pixels are 97.5 wide; at 16, 104.
        Case{"ShrinksOnOneLine", "Settings menu", {100, 30, 20, 10, true}, 15, {"Settings menu"}},
        Case{"ShrinksToTheBoxsHeight", "Play", {100, 16, 20, 10, true}, 16, {"Play"}},
        // Below the floor it would not stand taller than the box: it keeps the floor, uncut.
        Case{"NoShorterThanTheFloor", "Play", {100, 8, 20, 10, true}, 10, {"Play"}},
        Case{"RaisedToTheFloor", "OK", {100, 30, 10, 14, true}, 14, {"OK"}},
        // One line would need 9 pixels, under the floor; two lines of 15 fit the height.
        Case{"WrapsOnlyBelowTheFloor",
             "Einstellungen und mehr",
             {100, 44, 20, 14, true},
             15,
             {"Einstellungen", "und mehr"}},
        Case{"NoWrapCutsShort",
             "Einstellungen und mehr",
             {100, 44, 20, 14, false},
             14,
             {"Einstellungen…"},
             true},
        Case{"UnbreakableWordCutShortAtTheFloor",
             "Supercalifragilistic",
             {100, 30, 20, 14, true},
             14,
             {"Supercalifrag…"},
             true},
        // A box two lines tall wraps at the full size rather than shrinking onto one line.
        Case{"ParagraphWrapsAtItsOwnSize",
             "Tap a pipe to turn it",
             {120, 100, 20, 10, true},
             20,
             {"Tap a pipe", "to turn it"}},
        Case{"ParagraphWithTooManyLinesShrinks",
             "Tap a pipe to turn it around",
             {120, 50, 20, 10, true},
             17,
             {"Tap a pipe to", "turn it around"}},
        Case{"ParagraphKeepsTheLinesItHoldsAndMarksTheCut",
             "one two three four five six",
             {50, 30, 10, 10, true},
             10,
             {"one two", "three fou…"},
             true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
