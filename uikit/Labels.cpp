/*
 * Builds text objects, all starting from ValueLabel, which makes the widget and sets size, colour
 * and bold; the other builders then adjust the weight and supply the words. Label attaches a
 * TranslatedText holding the key and a reference to the Text beside it, while TextLabel writes its
 * string straight in.
 */
#include "uikit/Labels.h"

#include "localization/LanguageManager.h"
#include "localization/TranslatedText.h"

using namespace platform;

namespace UiKit {

Text& ValueLabel(SceneObject& parent, const std::string& name, const Place& place, float fontSize,
                 Color color) {
    auto& text = Widget(parent, name, place).Owner().AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.font.bold = true;
    return text;
}

Text& Label(SceneObject& parent, const std::string& name, const Place& place,
            const std::string& key, float fontSize, Color color) {
    Text& text = ValueLabel(parent, name, place, fontSize, color);
    text.font.bold = false;
    // An empty key leaves the Text without a TranslatedText, so its words are the caller's to set.
    if (key.empty())
        return text;
    auto& translated = text.Owner().AddComponent<Localization::TranslatedText>();
    translated.key = key;
    translated.useTextFont = false;
    translated.text.Reset(&text);
    return text;
}

Text& Title(SceneObject& parent, const std::string& name, const Place& place,
            const std::string& key, float fontSize) {
    Text& text = Label(parent, name, place, key, fontSize);
    text.font.bold = true;
    return text;
}

Text& TextLabel(SceneObject& parent, const std::string& name, const Place& place,
                const std::string& text, float fontSize, Color color, Weight weight) {
    Text& label = ValueLabel(parent, name, place, fontSize, color);
    label.text = text;
    if (Localization::LanguageManager::Instance())
        label.font = Localization::LanguageManager::GetFont();
    // Assigning the language's font replaces the whole font value, bold flag included, so the
    // weight has to be set after it.
    label.font.bold = weight == Weight::Bold;
    return label;
}

} // namespace UiKit
