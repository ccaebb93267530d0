// The browser has no fontconfig: a fixed table names the fonts the page ships (cut down to
// the characters the game's texts use, by scripts/web/site.sh) and FreeType says which
// characters each one draws.
#include "platform/render/FontFinder.h"

#include "platform/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace platform::render {
namespace {

struct TableEntry {
    std::string_view family;
    bool bold;
    const char* file;
    bool comesLater; // after the first frame, unless the browser's language needs it
};

// Where the page puts the fonts (scripts/web/site.sh packs them there).
constexpr TableEntry FONT_TABLE[] = {
    {"DejaVu Sans", false, "/fonts/DejaVuSans.ttf", false},
    {"DejaVu Sans", true, "/fonts/DejaVuSans-Bold.ttf", false},
    {"Noto Sans Arabic", false, "/fonts/NotoSansArabic.ttf", true},
    {"Noto Sans CJK", false, "/fonts/NotoSansCJK.otf", true},
};

// "Noto Sans CJK JP", "... KR", "... SC", "... TC": one cut font draws all four.
bool Names(const TableEntry& entry, const Font& font) {
    return font.family.starts_with(entry.family);
}

} // namespace

struct FontFinder::Lists {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces; // one per table entry; nullptr where the file is missing
};

FontFinder::FontFinder() : m_lists(std::make_unique<Lists>()) {
    if (FT_Init_FreeType(&m_lists->library) != 0) {
        Log::Warning("FreeType could not start: texts will not be drawn");
        return;
    }
    for (const TableEntry& entry : FONT_TABLE) {
        FT_Face face = nullptr;
        if (FT_New_Face(m_lists->library, entry.file, 0, &face) != 0) {
            if (!entry.comesLater)
                Log::Warning(std::string("Missing font ") + entry.file);
            face = nullptr;
        }
        m_lists->faces.push_back(face);
    }
}

FontFinder::~FontFinder() {
    for (FT_Face face : m_lists->faces)
        if (face)
            FT_Done_Face(face);
    if (m_lists->library)
        FT_Done_FreeType(m_lists->library);
}

FontFace FontFinder::Find(const Font& font, std::string_view, std::u32string_view text) {
    // The asked family first (its bold face for bold), then every other font as a fallback.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < std::size(FONT_TABLE); ++i)
        if (Names(FONT_TABLE[i], font) && FONT_TABLE[i].bold == font.bold)
            order.push_back(i);
    for (std::size_t i = 0; i < std::size(FONT_TABLE); ++i)
        if (!Names(FONT_TABLE[i], font) || FONT_TABLE[i].bold != font.bold)
            order.push_back(i);
    // The page brings some fonts after the first frame: a missing one is looked for again.
    for (std::size_t i = 0; i < std::size(FONT_TABLE); ++i)
        if (!m_lists->faces[i] && m_lists->library &&
            FT_New_Face(m_lists->library, FONT_TABLE[i].file, 0, &m_lists->faces[i]) != 0)
            m_lists->faces[i] = nullptr;
    std::erase_if(order, [this](std::size_t i) { return m_lists->faces[i] == nullptr; });
    if (order.empty())
        return {};
    const std::size_t best = PickFont(order.size(), text, [&](std::size_t i, char32_t c) {
        return FT_Get_Char_Index(m_lists->faces[order[i]], c) != 0;
    });
    return {FONT_TABLE[order[best]].file, 0};
}

} // namespace platform::render
