/*
 * Fills a text label from a language key: font first, then the looked-up text, then letter case.
 * Start finds the label before the first fill and only then lets OnEnable refresh it.
 */
#include "localization/TranslatedText.h"

#include "localization/LanguageManager.h"
#include "localization/TranslatedLabel.h"
#include "platform/core/SceneObject.h"

namespace Localization {

void TranslatedText::UpdateText() {
    platform::Text& label = TranslatedLabel::Require(text, *this);
    // The language picks the face; the label keeps its weight, so titles stay bold.
    if (!useTextFont) {
        // Read before the font is replaced, because the assignment overwrites it.
        const bool bold = label.font.bold;
        label.font = LanguageManager::GetFont();
        label.font.bold = label.font.bold || bold;
    }
    std::string value = LanguageManager::GetShown(key);
    // The current text goes in too, as some formats leave it standing.
    label.text = ApplyFormatting(format, value, label.text);
}

void TranslatedText::Start() {
    text.Reset(GetComponent<platform::Text>());
    UpdateText();
    skipEnable = false;
    LanguageManager::FollowChanges(*this, [this] { UpdateText(); });
}

void TranslatedText::OnEnable() {
    if (!skipEnable)
        UpdateText();
}

} // namespace Localization
