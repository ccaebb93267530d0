/*
 * Chooses one font file for a whole text. Candidates asks fontconfig for a ranked list by family,
 * weight and language and keeps it in m_lists, so later texts with the same key skip the query.
 * Find then counts the characters each candidate lacks, using the character sets held with the
 * list until the destructor releases them.
 */
#include "platform/sdl/FontFinder.h"

#include "platform/core/Log.h"

namespace platform::sdl {
namespace {

// Spaces, joiners and marks are drawn by any font that draws the letters around them; they
// must not send a label to a font that happens to list them.
bool NeedsGlyph(char32_t c) {
    // U+FFFD is what DecodeUtf8 leaves for bad bytes, so damaged text does not change the font
    // either.
    return c > 0x20 && c != 0x200C && c != 0x200D && c != 0xFE0F && c != 0xFFFD;
}

} // namespace

FontFinder::FontFinder() {
    if (!FcInit())
        Log::Warning("fontconfig could not start: texts will not be drawn");
}

FontFinder::~FontFinder() {
    for (auto& [key, list] : m_lists)
        for (auto& candidate : list)
            FcCharSetDestroy(candidate.charset);
}

const std::vector<FontFinder::Candidate>& FontFinder::Candidates(const Font& font,
                                                                 std::string_view language) {
    const auto key = std::make_tuple(font.family, font.bold, std::string(language));
    if (auto found = m_lists.find(key); found != m_lists.end())
        return found->second;
    // The entry exists before the query, so an empty result is remembered too and its warning
    // comes once per key. Map nodes do not move, which keeps returned references valid as more
    // lists are added.
    std::vector<Candidate>& list = m_lists[key];
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    if (!language.empty())
        FcPatternAddString(pattern, FC_LANG,
                           reinterpret_cast<const FcChar8*>(std::string(language).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse leaves the list untrimmed. Trimming drops fonts whose characters earlier ones cover
    // between them, yet such a font may be the only one to cover a text alone.
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    if (sorted) {
        for (int i = 0; i < sorted->nfont; ++i) {
            FcChar8* file = nullptr;
            FcCharSet* charset = nullptr;
            int index = 0;
            FcPattern* f = sorted->fonts[i];
            if (FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch ||
                FcPatternGetCharSet(f, FC_CHARSET, 0, &charset) != FcResultMatch)
                continue;
            FcPatternGetInteger(f, FC_INDEX, 0, &index);
            // The file name and character set belong to the sorted set destroyed below, hence the
            // string copy and the extra reference.
            list.push_back({{reinterpret_cast<const char*>(file), index}, FcCharSetCopy(charset)});
        }
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    if (list.empty())
        Log::Warning("No font found for \"" + font.family + "\"");
    return list;
}

FontFace FontFinder::Find(const Font& font, std::string_view language, std::u32string_view text) {
    const auto& list = Candidates(font, language);
    if (list.empty())
        return {};
    // The first font that draws every character; failing that, the one that draws the most.
    const Candidate* best = &list.front();
    std::size_t bestMissing = static_cast<std::size_t>(-1);
    for (const Candidate& candidate : list) {
        std::size_t missing = 0;
        for (char32_t c : text)
            if (NeedsGlyph(c) && !FcCharSetHasChar(candidate.charset, c))
                ++missing;
        // Strictly less, so a tie goes to the font ranked higher: with 3, 1 and 1 missing, the
        // second wins.
        if (missing < bestMissing) {
            best = &candidate;
            bestMissing = missing;
        }
        if (missing == 0)
            break;
    }
    return best->face;
}

} // namespace platform::sdl
