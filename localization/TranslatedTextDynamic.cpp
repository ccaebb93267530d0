/*
 * Fills a label like the plain translated text, but runs the placeholder pairs over the
 * translation before the letter case is applied.
 */
#include "localization/TranslatedTextDynamic.h"

#include "localization/LanguageManager.h"
#include "localization/TranslatedLabel.h"
#include "platform/core/SceneObject.h"

namespace Localization {

void TranslatedTextDynamic::UpdateText() {
    platform::Text& label = TranslatedLabel::Require(text, *this);
    if (!useTextFont)
        label.font = LanguageManager::GetFont();
    std::string value = LanguageManager::GetShown(key);
    // Pairs run in order on the same string, so a later one also sees text put in earlier: A to B,
    // then B to C, turns A into C. Each placeholder needs a value at its index, or at() throws
    // std::out_of_range.
    for (std::size_t i = 0; i < toReplace.size(); ++i)
        value = TranslatedLabel::ReplaceAll(value, toReplace[i], valuesToReplaceWith.at(i));
    label.text = ApplyFormatting(format, value, label.text);
}

void TranslatedTextDynamic::Start() {
    text.Reset(GetComponent<platform::Text>());
    UpdateText();
    skipEnable = false;
    LanguageManager::FollowChanges(*this, [this] { UpdateText(); });
}

void TranslatedTextDynamic::OnEnable() {
    if (!skipEnable)
        UpdateText();
}

} // namespace Localization
