#pragma once
// A font and the languages that read best in it; the language manager keeps a list of these.
#include "platform/TextStyle.h"
#include "platform/text/Language.h"

#include <vector>

namespace Localization {

struct FontCategory {
    platform::Font font;
    std::vector<platform::SystemLanguage> languages;
};

} // namespace Localization
