#pragma once
// The device language as the game sees it: one value per language the platform can report,
// Unknown when the device does not say. The device hands us a BCP 47 tag; these helpers
// turn it into a language and back into a tag that ICU understands.
#include <string>
#include <string_view>

namespace platform {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// The enumerator's own spelling ("Swedish", "ChineseSimplified").
std::string_view LanguageName(SystemLanguage language);

// "de-DE" → German, "zh-Hans"/"zh-CN"/"zh-SG" → ChineseSimplified, "zh-Hant"/"zh-TW"/"zh-HK"/
// "zh-MO" → ChineseTraditional, plain "zh" → Chinese, "nb"/"nn"/"no" → Norwegian. Case does
// not matter, "_" counts as "-", and POSIX leftovers (".UTF-8", "@euro") are ignored.
// Anything unrecognised, and "", is Unknown.
SystemLanguage LanguageFromTag(std::string_view bcp47);

// A BCP 47 tag for ICU's locale rules ("tr", "zh-Hant"); "" (the root locale) for Unknown.
std::string LocaleTagFor(SystemLanguage language);

} // namespace platform
