#pragma once
// Which font file draws a text: fontconfig's list of fonts for the asked family (and the
// text's language), then the first of them that has a glyph for every character. So a label
// set in the Latin house font still shows Japanese or Arabic when the language changes.
#include "platform/TextStyle.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform::sdl {

struct FontFace {
    std::string file;
    int index = 0; // the face inside a collection (.ttc)
    friend auto operator<=>(const FontFace&, const FontFace&) = default;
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
    struct Candidate {
        FontFace face;
        FcCharSet* charset = nullptr; // a reference of our own
    };
    const std::vector<Candidate>& Candidates(const Font& font, std::string_view language);

    std::map<std::tuple<std::string, bool, std::string>, std::vector<Candidate>> m_lists;
};

} // namespace platform::sdl
