#include "platform/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {
namespace {

// A last line this short (in characters) reads as a syllable left behind.
constexpr int LONE_SYLLABLE = 3;
// Steps of the search for the narrowest width that keeps the number of lines.
constexpr int BALANCING_STEPS = 12;

// The pieces between two break opportunities, each with the spaces that follow it.
std::vector<icu::UnicodeString> Pieces(const icu::UnicodeString& paragraph,
                                       std::string_view localeTag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(std::string(localeTag).c_str());
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(locale, status));
    std::vector<icu::UnicodeString> pieces;
    if (U_FAILURE(status) || !breaks) {
        pieces.push_back(paragraph);
        return pieces;
    }
    breaks->setText(paragraph);
    for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next())
        pieces.push_back(paragraph.tempSubStringBetween(start, end));
    return pieces;
}

struct Line {
    icu::UnicodeString text;
    int pieces = 0;
};

// A line without the spaces it ends with, which take no room at a line's end.
icu::UnicodeString Trimmed(const icu::UnicodeString& text) {
    icu::UnicodeString trimmed(text);
    int32_t end = trimmed.length();
    while (end > 0 && u_isWhitespace(trimmed.char32At(end - 1)))
        end = trimmed.moveIndex32(end, -1);
    trimmed.truncate(end);
    return trimmed;
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    Trimmed(text).toUTF8String(out);
    return out;
}

std::vector<Line> Fill(const std::vector<icu::UnicodeString>& pieces, float maxWidth,
                       const TextWidth& width) {
    std::vector<Line> lines;
    for (const icu::UnicodeString& piece : pieces) {
        if (!lines.empty()) {
            icu::UnicodeString longer = lines.back().text + piece;
            if (width(Utf8(longer)) <= maxWidth) {
                lines.back().text = std::move(longer);
                ++lines.back().pieces;
                continue;
            }
        }
        lines.push_back({piece, 1});
    }
    return lines;
}

bool LeftAlone(const Line& last) {
    return last.pieces == 1 || Trimmed(last.text).countChar32() <= LONE_SYLLABLE;
}

// The lines of one paragraph: filled, then evened out when the last one is left alone.
std::vector<Line> Paragraph(const icu::UnicodeString& paragraph, std::string_view localeTag,
                            float maxWidth, const TextWidth& width) {
    const std::vector<icu::UnicodeString> pieces = Pieces(paragraph, localeTag);
    std::vector<Line> lines = Fill(pieces, maxWidth, width);
    if (lines.size() < 2 || !LeftAlone(lines.back()))
        return lines;
    // The narrowest width at which the text still takes as many lines gives the evenest ones.
    float low = 0, high = maxWidth;
    for (int step = 0; step < BALANCING_STEPS; ++step) {
        const float middle = (low + high) / 2;
        (Fill(pieces, middle, width).size() == lines.size() ? high : low) = middle;
    }
    return Fill(pieces, high, width);
}

} // namespace

std::vector<std::string> BreakLines(std::string_view utf8, std::string_view localeTag,
                                    float maxWidth, const TextWidth& width) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = utf8.find('\n', start);
        const std::string_view paragraph = utf8.substr(start, end - start);
        if (paragraph.empty() || width(paragraph) <= maxWidth) {
            out.emplace_back(paragraph);
        } else {
            const auto text = icu::UnicodeString::fromUTF8(
                icu::StringPiece(paragraph.data(), static_cast<int32_t>(paragraph.size())));
            for (const Line& line : Paragraph(text, localeTag, maxWidth, width))
                out.push_back(Utf8(line.text));
        }
        if (end == std::string_view::npos)
            return out;
        start = end + 1;
    }
}

} // namespace platform
