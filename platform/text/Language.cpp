/*
 * Translates between system languages, their names and their locale tags. Outward, the language's
 * number is an index into LANGUAGES, whose order is proven at compile time. Inward, a tag is split
 * and lowered, its first part is searched in CODES, and Chinese is settled further by script and
 * region. The tables are constant and no state is kept. The two directions are not exact inverses:
 * "nn" is read as Norwegian, which is written back as "nb".
 */
#include "platform/text/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace platform {

namespace {

// The views point at string literals, which last as long as the program, so a name can be handed
// out without a copy.
struct LanguageRow {
    SystemLanguage language;
    std::string_view name;
    std::string_view locale; // what LocaleTagFor answers
};

// In enumeration order, so a row can be found by index.
constexpr std::array<LanguageRow, 44> LANGUAGES{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sr-Latn"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-Hans"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh-Hant"},
    {SystemLanguage::Hindi, "Hindi", "hi"},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

// Each row's language must equal its index and the last row must be Unknown. A language added to
// the enumeration before Unknown without a row here shifts the numbers and stops the build,
// instead of giving wrong names at run time.
constexpr bool InEnumerationOrder() {
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
        if (static_cast<std::size_t>(LANGUAGES[i].language) != i)
            return false;
    }
    return LANGUAGES.back().language == SystemLanguage::Unknown;
}
static_assert(InEnumerationOrder(), "LANGUAGES must follow SystemLanguage, one row each");

// Primary subtags, including the old and three-letter spellings devices still report.
struct CodeRow {
    // Written in lower case, since Subtags lowers what is compared with it.
    std::string_view code;
    SystemLanguage language;
};
// Several codes may lead to one language, and the first match counts. "yue" names the traditional
// variant directly, so a script or region after it is not looked at; "zh", "zho" and "cmn" go
// through ChineseVariant.
constexpr CodeRow CODES[] = {
    {"af", SystemLanguage::Afrikaans},      {"afr", SystemLanguage::Afrikaans},
    {"ar", SystemLanguage::Arabic},         {"ara", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},         {"eus", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},     {"bel", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},      {"bul", SystemLanguage::Bulgarian},
    {"ca", SystemLanguage::Catalan},        {"cat", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},        {"zho", SystemLanguage::Chinese},
    {"cmn", SystemLanguage::Chinese},       {"yue", SystemLanguage::ChineseTraditional},
    {"cs", SystemLanguage::Czech},          {"ces", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},         {"dan", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},          {"nld", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},        {"eng", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},       {"est", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},        {"fao", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},        {"fin", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},         {"fra", SystemLanguage::French},
    {"de", SystemLanguage::German},         {"deu", SystemLanguage::German},
    {"el", SystemLanguage::Greek},          {"ell", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},         {"iw", SystemLanguage::Hebrew},
    {"heb", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"hun", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"isl", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},     {"ind", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},        {"ita", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},       {"jpn", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},         {"kor", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},        {"lav", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},     {"lit", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},      {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},      {"nob", SystemLanguage::Norwegian},
    {"nno", SystemLanguage::Norwegian},     {"nor", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},         {"pol", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},     {"por", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},       {"mo", SystemLanguage::Romanian},
    {"ron", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"rus", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian},  {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},  {"hbs", SystemLanguage::SerboCroatian},
    {"srp", SystemLanguage::SerboCroatian}, {"hrv", SystemLanguage::SerboCroatian},
    {"bos", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"slk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"slv", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"spa", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"swe", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tha", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"tur", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"ukr", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
    {"vie", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
    {"hin", SystemLanguage::Hindi},
};

// Splits at '-' and '_' and lowers each part: "zh_Hant-TW.UTF-8" gives "zh", "hant", "tw". A
// missing '.' or '@' is found at npos, the largest value, so the minimum picks the earlier mark
// present, or the whole tag.
std::vector<std::string> Subtags(std::string_view tag) {
    // POSIX locales ("de_DE.UTF-8", "ca_ES@valencia") carry a charset and a modifier.
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
    std::vector<std::string> parts;
    std::string part;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            // Empty parts are kept, so the positions hold: "-en" begins with an empty part and
            // does not pass for "en".
            parts.push_back(part);
            part.clear();
        } else {
            // tolower is undefined for negative values, which a plain char can have, hence the
            // cast.
            part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // The last part has no separator after it. It is added even when empty, so the result has at
    // least one element and front() is valid.
    parts.push_back(part);
    return parts;
}

// True for an empty string as well, so the caller tests for that separately.
bool IsAlpha(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Script first, region second: "zh-Hant-CN" is traditional writing wherever it is used.
SystemLanguage ChineseVariant(const std::vector<std::string>& parts) {
    // Part 0 is the language. All parts are searched for a script before any region is looked at,
    // so "zh-CN-Hant" is traditional too.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hans")
            return SystemLanguage::ChineseSimplified;
        if (parts[i] == "hant")
            return SystemLanguage::ChineseTraditional;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        // A region in a language tag may be two letters or three digits, so both spellings are
        // listed.
        if (p == "cn" || p == "sg" || p == "156" || p == "702")
            return SystemLanguage::ChineseSimplified;
        // "mo" is a region here, while as a first part CODES takes it for Romanian; the position
        // keeps the two apart.
        if (p == "tw" || p == "hk" || p == "mo" || p == "158" || p == "344" || p == "446")
            return SystemLanguage::ChineseTraditional;
    }
    // A bare "zh" (and "cmn", "zho") most often means the simplified writing of the mainland.
    return SystemLanguage::ChineseSimplified;
}

} // namespace

std::string_view LanguageName(SystemLanguage language) {
    // A negative value turns into a very large index, so the one comparison below covers both ends
    // of the range.
    auto index = static_cast<std::size_t>(language);
    if (index >= LANGUAGES.size())
        return "Unknown";
    return LANGUAGES[index].name;
}

SystemLanguage LanguageFromTag(std::string_view bcp47) {
    // `primary` refers into this vector, which therefore has to outlive the search.
    std::vector<std::string> parts = Subtags(bcp47);
    const std::string& primary = parts.front();
    // An empty tag, or one that begins with a separator or digits, is answered before the table is
    // searched.
    if (primary.empty() || !IsAlpha(primary))
        return SystemLanguage::Unknown;
    for (const CodeRow& row : CODES) {
        if (row.code != primary)
            continue;
        // "zh_TW.UTF-8" comes out as ChineseTraditional and "zh" as ChineseSimplified. Plain
        // Chinese is therefore never the answer of this function, though the other two functions
        // accept it.
        if (row.language == SystemLanguage::Chinese)
            return ChineseVariant(parts);
        return row.language;
    }
    return SystemLanguage::Unknown;
}

std::string LocaleTagFor(SystemLanguage language) {
    auto index = static_cast<std::size_t>(language);
    // A value outside the enumeration gives an empty tag, the same as Unknown, so a caller has one
    // case to test.
    if (index >= LANGUAGES.size())
        return {};
    return std::string(LANGUAGES[index].locale);
}

} // namespace platform
