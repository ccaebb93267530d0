#pragma once
// The languages a player can choose on the settings screen, each named in itself, and the
// switch to one of them at once: every translated label of the scene is filled again and the
// menus are mirrored or unmirrored to match.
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
    std::string endonym; // the language in its own words; "" for the device
};

// "device" first, then every language with a file of its own.
const std::vector<Option>& Options();
// The option stored under that name; the device's for a name that is not (or no longer) one.
const Option& Find(const std::string& name);
// The face that draws the option's own name.
platform::Font FontFor(const Option& option);

// Loads the option's language (for the device: the device's language, or the default one when
// it has no file) and fills every translated label of the scene again.
void Apply(platform::Scene& scene, const Option& option);

} // namespace LanguageChoice
