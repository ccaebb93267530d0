// The language file format, read straight from text.
#include "localization/LanguageFile.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using Localization::LanguageFile;

namespace {

// Reads into a fresh table and copies it to an ordered map, so a test can compare the whole
// content with a literal whatever order the table keeps. A DuplicateKey thrown by the read passes
// on to the caller.
std::map<std::string, std::string> Read(const std::string& text) {
    LanguageFile::Table table;
    LanguageFile::Read(text, table);
    return {table.begin(), table.end()};
}

// A text and the complete set of entries it must give; an extra entry fails as much as a missing
// one.
struct FormatCase {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::string text;
    std::map<std::string, std::string> expected;
};

class LanguageFileFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LanguageFileFormat, ReadsAsExpected) {
    EXPECT_EQ(Read(GetParam().text), GetParam().expected);
}

// Some rows need care. In the escape row the value ends in two backslashes and an n: the first
// backslash stays and the other forms a line feed with the n, so doubling does not protect it. One
// CR before the line feed belongs to the line break, while a CR elsewhere is ordinary text. A line
// made only of CRs has no equals sign and gives no entry.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageFileFormat,
    ::testing::Values(
        FormatCase{"blanks_around_equals_are_kept", "play = Play\n", {{"play ", " Play"}}},
        FormatCase{"first_equals_splits", "sum=a=b\n", {{"sum", "a=b"}}},
        FormatCase{"empty_key", "=x\n", {{"", "x"}}},
        FormatCase{"escape_becomes_line_feed", "two=one\\ntwo\\\\n\n", {{"two", "one\ntwo\\\n"}}},
        FormatCase{"backslash_without_n_stays", "path=a\\b\\\n", {{"path", "a\\b\\"}}},
        FormatCase{"hash_at_start_is_comment",
                   "#note=x\nkey=v # not a comment\n",
                   {{"key", "v # not a comment"}}},
        FormatCase{"hash_after_blank_is_a_key", " #note=x\n", {{" #note", "x"}}},
        FormatCase{"crlf_reads_like_lf", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        FormatCase{"lone_cr_is_no_break", "a=1\rb=2\nc=3", {{"a", "1\rb=2"}, {"c", "3"}}},
        FormatCase{"cr_only_line_is_ignored", "a=1\r\n\r\r\nb=2\n\r", {{"a", "1"}, {"b", "2"}}},
        FormatCase{"line_without_equals_is_ignored", "just words\n\n\nk=v", {{"k", "v"}}},
        FormatCase{"last_line_needs_no_break", "k=v", {{"k", "v"}}},
        FormatCase{"keys_are_case_sensitive", "Key=1\nkey=2\n", {{"Key", "1"}, {"key", "2"}}},
        FormatCase{"utf8_passes_through", "t=Züge: <int1>\n", {{"t", "Züge: <int1>"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageFile, DuplicateKeyStopsAtSecondOccurrenceKeepingWhatCameBefore) {
    LanguageFile::Table table;
    try {
        // The read stops at the third line: a keeps its first value and c is never reached,
        // although its line is well formed.
        LanguageFile::Read("a=1\nb=2\na=3\nc=4\n", table);
        FAIL() << "a repeated key must stop the read";
    } catch (const LanguageFile::DuplicateKey& e) {
        EXPECT_EQ(e.Key(), "a");
    }
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("a"), "1");
    EXPECT_EQ(table.at("b"), "2");
}

TEST(LanguageFile, KeysDifferingOnlyByTrailingBlankAreDistinct) {
    // "a " and "a" are two keys, not a duplicate.
    EXPECT_EQ(Read("a =1\na=2\n").size(), 2u);
}

TEST(LanguageFile, RandomTextReadsIntoWellFormedEntriesOrStopsAtADuplicate) {
    // A fixed seed repeats the same texts on each run with the same standard library, so a failure
    // can be reproduced.
    constexpr unsigned SEED = 20261222;
    SCOPED_TRACE("seed " + std::to_string(SEED));
    std::mt19937 random(SEED);
    // Nearly all characters have a meaning in the format, so short texts often hit breaks, escapes
    // and comments. The last two are the halves of one UTF-8 letter and are drawn separately,
    // which also produces invalid UTF-8.
    const std::string alphabet = "ab=\\n\r\n# \xc3\xa9";
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1), length(0, 80);
    for (int round = 0; round < 2000; ++round) {
        std::string text(std::size_t(length(random)), ' ');
        for (char& c : text)
            c = alphabet[std::size_t(pick(random))];
        LanguageFile::Table table;
        // Duplicates are common with so few letters and count as a proper result. Any other
        // exception would fail the test.
        try {
            LanguageFile::Read(text, table);
        } catch (const LanguageFile::DuplicateKey& e) {
            EXPECT_TRUE(table.count(e.Key())) << "the repeated key was read before";
        }
        // Runs after a stopped read too, since the entries before the duplicate must be just as
        // well formed.
        for (const auto& [key, value] : table) {
            EXPECT_EQ(key.find('='), std::string::npos) << "round " << round;
            // A backslash and n left of the equals sign must stay two characters; only values turn
            // them into a line feed.
            EXPECT_EQ(key.find('\n'), std::string::npos) << "round " << round;
            EXPECT_FALSE(!key.empty() && key.front() == '#') << "a comment became a key";
        }
    }
}

} // namespace
