#pragma once
// The languages a player can choose on the settings screen, each named in itself, and the
// switch to one of them at once: the language manager loads it and tells every translated
// text and picture and the mirrored layout, which follow.
#include "platform/TextStyle.h"
#include "platform/text/Language.h"

#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace LanguageChoice {

struct Option {
    std::string name; // as stored: "device" or the language's own enumerator name ("German")
    platform::SystemLanguage language = platform::SystemLanguage::Unknown; // Unknown: device
};

// "device" first, then every language with a file of its own.
const std::vector<Option>& Options();
// The option stored under that name; the device's for a name that is not (or no longer) one.
const Option& Find(const std::string& name);
// The language in its own words and script, as its own file names it ("language_name":
// "Deutsch", "日本語"); "" for the device and for a file that names none.
const std::string& Endonym(const Option& option);
// What a list or a button shows for the option: its endonym, or for the device the current
// language's words for "the device's language"; a file without a name shows the option's.
std::string ShownName(const Option& option);
// The face that draws the option's own name.
platform::Font FontFor(const Option& option);

// Loads the option's language (for the device: the device's language, or the default one when
// it has no file); everything translated follows.
void Apply(platform::Scene& scene, const Option& option);

} // namespace LanguageChoice
