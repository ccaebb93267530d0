// Lines break where the language allows, and the last line does not leave a lone word or a
// closing syllable behind when the text can share its lines out more evenly. Widths here are
// counted in characters, so the cases read off the strings themselves.
#include "platform/text/LineBreaks.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace {

float Characters(std::string_view utf8) {
    return static_cast<float>(icu::UnicodeString::fromUTF8(
                                  icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))
                                  .countChar32());
}

std::vector<std::string> Break(std::string_view text, std::string_view locale, float width) {
    return platform::BreakLines(text, locale, width, Characters);
}

using Lines = std::vector<std::string>;

struct Case {
    const char* name;
    const char* text;
    const char* locale;
    float width;
    Lines expected;
};

class LineBreaksTest : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreaksTest, BreaksByTheLanguagesRules) {
    const Case& c = GetParam();
    EXPECT_EQ(Break(c.text, c.locale, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaksTest,
    ::testing::Values(Case{"FitsOnOneLine", "Tap a pipe", "en", 10, {"Tap a pipe"}},
                      Case{"FillsLinesAtSpaces",
                           "Tap a pipe to turn it around",
                           "en",
                           12,
                           {"Tap a pipe", "to turn it", "around"}},
                      // Greedy filling would leave "ausgehen." alone under two full lines.
                      Case{"GermanWordNotLeftAlone",
                           "Leite das Wasser zum Kaktus, bevor die Züge ausgehen.",
                           "de",
                           24,
                           {"Leite das Wasser", "zum Kaktus, bevor", "die Züge ausgehen."}},
                      // Greedy filling would leave "ます。" alone under "…回転し".
                      Case{"JapaneseSyllableNotLeftAlone",
                           "パイプをタップすると回転します。",
                           "ja",
                           14,
                           {"パイプをタップす", "ると回転します。"}},
                      Case{"ExplicitBreaksAlwaysBreak",
                           "Tap a pipe.\nLead the water.",
                           "en",
                           40,
                           {"Tap a pipe.", "Lead the water."}},
                      Case{"AWordWiderThanTheLabelGetsItsOwnLine",
                           "a Wüstenkaktuswasser b",
                           "de",
                           6,
                           {"a", "Wüstenkaktuswasser", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaks, AClosingMarkNeverStartsALine) {
    for (float width = 1; width <= 8; ++width)
        for (const std::string& line : Break("遊び方。回転します。", "ja", width))
            EXPECT_NE(line.rfind("。", 0), 0u) << "at width " << width;
}

} // namespace
