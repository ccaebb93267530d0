// Device language tags to languages and back, and the culture's letter case rules.
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/text/Language.h"
#include "platform/text/TextCase.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The language part matches whatever its letter case and whether a hyphen or an underscore
// follows, so "DE_at" is German. A trailing codeset or modifier, as in "tr_TR.UTF-8" or
// "ca_ES@valencia", does not get in the way. A tag with no known language part, such as "C" or
// "-DE", gives Unknown.
TEST(DeviceLanguage, TagsMapToLanguages) {
    // Chinese is settled in steps: the script if there is one, then the region, then simplified.
    // So "zh-CN" is simplified, "zh-Hant-CN" is traditional, and bare "zh" is simplified.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"de-DE", SystemLanguage::German},
        {"de", SystemLanguage::German},
        {"DE_at", SystemLanguage::German},
        {"en-US", SystemLanguage::English},
        {"tr-TR", SystemLanguage::Turkish},
        {"pt-BR", SystemLanguage::Portuguese},
        {"ko-KR", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},
        {"ar-EG", SystemLanguage::Arabic},
        {"zh", SystemLanguage::ChineseSimplified},
        {"cmn", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh-SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified}, // the script decides over the region
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"zh-TW", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},
        {"zh-MO", SystemLanguage::ChineseTraditional},
        {"nb-NO", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},
        {"iw-IL", SystemLanguage::Hebrew},
        {"sr-Latn-RS", SystemLanguage::SerboCroatian},
        {"tr_TR.UTF-8", SystemLanguage::Turkish},
        {"ca_ES@valencia", SystemLanguage::Catalan},
        {"", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
        {"xx-YY", SystemLanguage::Unknown},
        {"-DE", SystemLanguage::Unknown},
    };
    for (const auto& [tag, language] : cases)
        EXPECT_EQ(LanguageFromTag(tag), language) << tag;
}

// The loop walks the enum by number from 0 up to Unknown, so a language numbered above Unknown
// would be passed over here. Unknown itself takes part: its locale is empty, and an empty tag
// reads back as Unknown.
TEST(DeviceLanguage, EveryLanguageHasItsNameAndALocaleThatMapsBack) {
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        auto language = static_cast<SystemLanguage>(i);
        EXPECT_FALSE(LanguageName(language).empty()) << i;
        // Chinese with no script or region is read as the simplified writing.
        const SystemLanguage back =
            language == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : language;
        EXPECT_EQ(LanguageFromTag(LocaleTagFor(language)), back) << LanguageName(language);
    }
    EXPECT_EQ(LanguageName(SystemLanguage::Swedish), "Swedish");
    EXPECT_EQ(LanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(LocaleTagFor(SystemLanguage::Unknown), "");
}

// The four conversions share one signature, text first and locale second, so a single loop can run
// them all. Swapping the two strings in a row would still compile.
struct CaseRow {
    const char* what;
    std::string (*convert)(std::string_view, std::string_view);
    const char* text;
    const char* locale;
    const char* expected;
};

// A result may be longer than its text: "Straße" has six letters and "STRASSE" seven, so a
// conversion that swaps letters one for one cannot pass.
TEST(TextCase, FollowsTheCulture) {
    // ToTitle lowers the rest of a word unless the whole word is in capitals: "mAIN" becomes
    // "Main" but "USA" stays. UpperFirst leaves everything after the first letter alone, so "MENU"
    // stays. In the accent row a hex escape ends at the first character that is not a hex digit; a
    // letter from a to f straight after one would be swallowed by it.
    const CaseRow rows[] = {
        {"Turkish dotted capital", ToUpper, "istanbul", "tr-TR", "İSTANBUL"},
        {"English plain capital", ToUpper, "istanbul", "en-US", "ISTANBUL"},
        {"Turkish dotless small", ToLower, "IRMAK", "tr", "ırmak"},
        {"English small", ToLower, "IRMAK", "en", "irmak"},
        {"German sharp s", ToUpper, "Straße", "de-DE", "STRASSE"},
        {"Greek capitals lose accents", ToUpper, "άλφα", "el", "ΑΛΦΑ"},
        {"POSIX tag still Turkish", ToUpper, "i", "tr_TR.UTF-8", "İ"},
        {"root rules for no culture", ToUpper, "i", "", "I"},
        {"title case words", ToTitle, "hidden oasis", "en", "Hidden Oasis"},
        {"title case lowers the rest", ToTitle, "mAIN menu", "en", "Main Menu"},
        {"title case keeps all-capitals words", ToTitle, "the USA and OK, friends", "en",
         "The USA And OK, Friends"},
        {"title case Turkish", ToTitle, "ilk bölüm", "tr", "İlk Bölüm"},
        {"title case leaves caseless scripts", ToTitle, "选择关卡 play", "zh-Hans",
         "选择关卡 Play"},
        {"upper first only the first", UpperFirst, "main MENU", "en", "Main MENU"},
        {"upper first Turkish", UpperFirst, "ilk", "tr", "İlk"},
        {"upper first keeps a combining accent with its letter", UpperFirst, "e\xCC\x81t\xC3\xA9",
         "fr", "E\xCC\x81t\xC3\xA9"},
        {"upper first of nothing", UpperFirst, "", "en", ""},
    };
    for (const CaseRow& row : rows)
        EXPECT_EQ(row.convert(row.text, row.locale), row.expected) << row.what;
}

// CurrentCulture takes no engine argument, so the engine has to be alive and installed before the
// call.
TEST(TextCase, CurrentCultureIsTheDeviceLanguage) {
    Engine engine;
    headless::Options options;
    options.language = "tr-TR";
    headless::Install(engine, options);
    EXPECT_EQ(CurrentCulture(), "tr-TR");
    // The tag changes after the install, so this passes only if the culture follows the device and
    // is not fixed at start-up.
    headless::Device(engine).SetLanguageTag("");
    EXPECT_EQ(CurrentCulture(), "");
}

} // namespace
