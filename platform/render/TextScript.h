#pragma once
// What a label's text needs from the shaper and the font lookup: its writing system, its
// direction and a language that picks the right regional glyphs for Chinese, Japanese and
// Korean. SDL_ttf shapes a whole string in one direction and has no bidirectional reordering,
// so right-to-left text gets its left-to-right runs (numbers, Latin words) turned beforehand.
#include <string>
#include <string_view>

namespace platform::render {

struct TextScript {
    const char* iso15924 = "Latn"; // the script code HarfBuzz shapes with
    const char* language = "";     // a fontconfig language that covers it; "" = any font
    bool rightToLeft = false;

    // The script that decides how the whole text is shaped: right-to-left letters win, then
    // Hangul, kana (Japanese mixes kana with Han), Han, Cyrillic; otherwise Latin.
    static TextScript Detect(std::string_view utf8);
};

std::u32string DecodeUtf8(std::string_view utf8); // bad bytes become U+FFFD
std::string EncodeUtf8(std::u32string_view text);

// Logical order in, the order that one right-to-left shaping pass turns into the right visual
// order out: each run of left-to-right characters (with the spaces, points and signs inside
// it) is reversed, since the shaper will reverse it again.
std::u32string PrepareRightToLeft(std::u32string_view text);

} // namespace platform::render
