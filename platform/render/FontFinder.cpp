/*
 * Turns a font request and a text into a font file: fontconfig sorts the fonts for the request,
 * and PickFont chooses among them by the characters they cover. Construction starts fontconfig in
 * the background, and a lookup waits for that start before it touches the library. Sorted lists
 * are kept in a map by family, boldness and language, so a repeated request skips the sort. The
 * map is filled without a lock, so lookups must not run at the same time.
 */
#include "platform/render/FontFinder.h"

#include "platform/core/Log.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>
#include <system_error>
#include <vector>

namespace platform::render {
namespace {

// The path is copied and the charset held by reference count, so both outlive the sorted set they
// were read from; FontFinder's destructor gives the reference back.
struct Candidate {
    FontFace face;
    FcCharSet* charset = nullptr; // a reference of our own
};

// Reading fontconfig's configuration and font caches takes a few milliseconds that the first
// frame need not wait for: the scene is built meanwhile, and the first label waits.
std::future<bool> StartFontconfig() {
    const auto start = [] { return FcInit() != 0; };
    try {
        return std::async(std::launch::async, start);
    } catch (const std::system_error&) { // no thread to be had: here, then
        // A promise already fulfilled yields the same kind of future, so AwaitStart need not know
        // which way was taken.
        std::promise<bool> started;
        started.set_value(start());
        return started.get_future();
    }
}

} // namespace

struct FontFinder::Lists {
    std::future<bool> started = StartFontconfig();
    std::map<std::tuple<std::string, bool, std::string>, std::vector<Candidate>> byRequest;

    void AwaitStart() {
        // get() leaves the future invalid, so the wait and the warning happen once at most.
        if (started.valid() && !started.get())
            Log::Warning("fontconfig could not start: texts will not be drawn");
    }
    const std::vector<Candidate>& Candidates(const Font& font, std::string_view language);
};

FontFinder::FontFinder() : m_lists(std::make_unique<Lists>()) {}

FontFinder::~FontFinder() {
    m_lists->AwaitStart();
    for (auto& [key, list] : m_lists->byRequest)
        for (auto& candidate : list)
            FcCharSetDestroy(candidate.charset);
}

const std::vector<Candidate>& FontFinder::Lists::Candidates(const Font& font,
                                                            std::string_view language) {
    const auto key = std::make_tuple(font.family, font.bold, std::string(language));
    if (auto found = byRequest.find(key); found != byRequest.end())
        return found->second;
    // The entry is made before the search, so a request without fonts is remembered as an empty
    // list and not searched again. Map entries do not move, so references returned earlier stay
    // valid.
    std::vector<Candidate>& list = byRequest[key];
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    if (!language.empty())
        FcPatternAddString(pattern, FC_LANG,
                           reinterpret_cast<const FcChar8*>(std::string(language).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must precede the sort: the first applies the configuration's rules and
    // aliases, the second fills in what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts that add no characters to those before them: one font has to cover the
    // whole text, so such a font may still be the best choice.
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
    m_lists->AwaitStart();
    const auto& list = m_lists->Candidates(font, language);
    // PickFont answers 0 even for no fonts, and list[0] would then be out of range.
    if (list.empty())
        return {};
    const std::size_t best = PickFont(list.size(), text, [&](std::size_t i, char32_t c) {
        return FcCharSetHasChar(list[i].charset, c) != 0;
    });
    return list[best].face;
}

} // namespace platform::render
