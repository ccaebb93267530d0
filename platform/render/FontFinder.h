#pragma once
// Which font file draws a text: the fonts the system lists for the asked family (and the
// text's language), then the first of them that has a glyph for every character. So a label
// set in the Latin house font still shows Japanese or Arabic when the language changes.
// On the desktop the list is fontconfig's (FontFinder.cpp); the browser has no fontconfig and
// uses a fixed table of the fonts it ships (platform/web).
#include "platform/TextStyle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace platform::render {

struct FontFace {
    std::string file;
    int index = 0; // the face inside a collection (.ttc)
    friend bool operator==(const FontFace&, const FontFace&) = default;
    friend bool operator<(const FontFace& a, const FontFace& b) {
        return std::tie(a.file, a.index) < std::tie(b.file, b.index);
    }
};

class FontFinder {
public:
    FontFinder();
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    // The face for `text` in `font`; `language` (a fontconfig language, "" = any) ranks fonts
    // made for it first. Empty file when fontconfig knows no font at all.
    FontFace Find(const Font& font, std::string_view language, std::u32string_view text);

private:
    struct Lists; // the fonts known so far, with the characters each one draws
    std::unique_ptr<Lists> m_lists;
};

// Of `count` fonts in the order they are preferred, the first that draws every character of
// `text` (`draws(font, character)`); failing that, the one that misses the fewest.
std::size_t PickFont(std::size_t count, std::u32string_view text,
                     const std::function<bool(std::size_t, char32_t)>& draws);

} // namespace platform::render
