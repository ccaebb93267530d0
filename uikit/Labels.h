#pragma once
// Labels with this game's look: translated ones, titles, and labels whose text the game sets.
#include "platform/ui/Text.h"
#include "uikit/Layout.h"

#include <string>

namespace UiKit {

enum class Weight { Regular, Bold };

// A label showing the translation of `key` in regular weight; with no key, a plain label.
platform::Text& Label(platform::SceneObject& parent, const std::string& name, const Place& place,
                      const std::string& key, float fontSize, platform::Color color = INK);

// A translated title: the titles of screens, panels and popups share one weight, bold.
platform::Text& Title(platform::SceneObject& parent, const std::string& name, const Place& place,
                      const std::string& key, float fontSize);

// A plain bold label whose text the game sets (numbers, formatted lines).
platform::Text& ValueLabel(platform::SceneObject& parent, const std::string& name,
                           const Place& place, float fontSize, platform::Color color = INK);

// A label showing `text` now, in the loaded language's face (the default one without a
// language manager): for interface built while the game runs, whose words are already
// translated and which its views may rewrite.
platform::Text& TextLabel(platform::SceneObject& parent, const std::string& name,
                          const Place& place, const std::string& text, float fontSize,
                          platform::Color color, Weight weight);

} // namespace UiKit
