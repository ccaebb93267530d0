/*
 * Helpers for the translated text components: Require turns an absent label into an exception
 * naming the object, ReplaceAll fills placeholders, and TextOr looks up a key with a fallback of
 * the caller's choice.
 */
#include "localization/TranslatedLabel.h"

#include "localization/LanguageManager.h"
#include "platform/core/SceneObject.h"

#include <stdexcept>

namespace Localization {

platform::Text& TranslatedLabel::Require(const platform::Ref<platform::Text>& text,
                                         const platform::Component& owner) {
    if (platform::Text* label = text.Get())
        return *label;
    throw std::logic_error("A translated text needs a text label on its object: " +
                           owner.Owner().Name());
}

std::string TranslatedLabel::ReplaceAll(const std::string& value, std::string_view from,
                                        std::string_view to) {
    if (from.empty())
        throw std::invalid_argument("A placeholder to replace cannot be empty");
    std::string out;
    std::size_t start = 0;
    // The search runs over `value`, never over `out`: replacing "{n}" by "{n}!" in "a{n}b" gives
    // "a{n}!b" and ends.
    for (std::size_t at = value.find(from); at != std::string::npos; at = value.find(from, start)) {
        out.append(value, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(value, start, std::string::npos);
    return out;
}

std::string TranslatedLabel::TextOr(const std::string& key, const std::string& fallback) {
    if (LanguageManager::Instance()) {
        try {
            // Get is used because it throws for a missing key; GetShown would return the default
            // language's text or the key, and `fallback` would go unused.
            return LanguageManager::Get(key);
        } catch (const std::exception&) {
        }
    }
    return fallback;
}

} // namespace Localization
