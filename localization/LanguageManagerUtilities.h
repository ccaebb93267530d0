#pragma once
// Which file belongs to which language. The tag is appended to the manager's file location:
// "" is "Languages/values" itself, "_de" is "Languages/values_de".
#include "platform/text/Language.h"

#include <map>
#include <string>

namespace Localization {

class LanguagePair {
public:
    LanguagePair() = delete;

    // The tag of `language`; LanguageFileMissing for a language we ship no file for.
    static std::string GetTag(platform::SystemLanguage language);
    // The whole table, built (and the warning written) on first use.
    static const std::map<platform::SystemLanguage, std::string>& LanguageTags();
};

} // namespace Localization
