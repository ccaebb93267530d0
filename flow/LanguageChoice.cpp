/*
 * Turns a stored option name into a language and switches the running scene over to it. Find looks
 * the name up in a fixed table; Apply resolves the entry to a real language, hands it to the
 * language manager and then refreshes the labels and layouts. The manager comes first because the
 * mirroring takes its direction from it.
 */
#include "flow/LanguageChoice.h"

#include "localization/LanguageManager.h"
#include "localization/MirroredLayout.h"
#include "localization/TranslatedText.h"
#include "localization/TranslatedTextDynamic.h"
#include "platform/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <algorithm>

using platform::SystemLanguage;

namespace LanguageChoice {

namespace {

Option Named(SystemLanguage language, std::string endonym) {
    return {std::string(platform::LanguageName(language)), language, std::move(endonym)};
}

template <class T> void EachIn(platform::Scene& scene, auto&& action) {
    for (platform::Component* c : scene.AllComponents())
        if (auto* typed = dynamic_cast<T*>(c))
            action(*typed);
}

} // namespace

const std::vector<Option>& Options() {
    // Built once, on the first call, so the references Find returns stay valid. The device entry
    // has to stay first: Find falls back on front().
    static const std::vector<Option> options{
        {"device", SystemLanguage::Unknown, ""},
        Named(SystemLanguage::English, "English"),
        Named(SystemLanguage::German, "Deutsch"),
        Named(SystemLanguage::Spanish, "Español"),
        Named(SystemLanguage::French, "Français"),
        Named(SystemLanguage::Italian, "Italiano"),
        Named(SystemLanguage::Dutch, "Nederlands"),
        Named(SystemLanguage::Norwegian, "Norsk"),
        Named(SystemLanguage::Portuguese, "Português"),
        Named(SystemLanguage::Romanian, "Română"),
        Named(SystemLanguage::Turkish, "Türkçe"),
        Named(SystemLanguage::Russian, "Русский"),
        Named(SystemLanguage::Arabic, "العربية"),
        Named(SystemLanguage::Japanese, "日本語"),
        Named(SystemLanguage::Korean, "한국어"),
        Named(SystemLanguage::ChineseSimplified, "简体中文"),
        Named(SystemLanguage::ChineseTraditional, "繁體中文"),
    };
    return options;
}

const Option& Find(const std::string& name) {
    const auto& options = Options();
    const auto it = std::find_if(options.begin(), options.end(),
                                 [&name](const Option& o) { return o.name == name; });
    return it != options.end() ? *it : options.front();
}

platform::Font FontFor(const Option& option) {
    // The first category that lists the language wins; a language in none of them gets a
    // default-constructed font.
    for (const auto& category : Localization::LanguageManager::DefaultSpecialFonts()) {
        const auto& languages = category.languages;
        if (std::find(languages.begin(), languages.end(), option.language) != languages.end())
            return category.font;
    }
    return platform::Font{};
}

void Apply(platform::Scene& scene, const Option& option) {
    auto* manager = Localization::LanguageManager::Instance();
    if (manager == nullptr)
        return;
    SystemLanguage language = option.language;
    if (language == SystemLanguage::Unknown) {
        language =
            platform::LanguageFromTag(scene.GetEngine().GetFacilities().GetDevice().LanguageTag());
        // Only the device's language is checked here; one picked by name goes to the manager as it
        // is.
        if (manager->languageTags.count(language) == 0)
            language = manager->defaultLanguage;
    }
    manager->SetLanguage(language);
    EachIn<Localization::TranslatedText>(scene, [](auto& t) { t.UpdateText(); });
    EachIn<Localization::TranslatedTextDynamic>(scene, [](auto& t) { t.UpdateText(); });
    // Runs for left-to-right languages too, so that a layout mirrored for Arabic is turned back.
    EachIn<Localization::MirroredLayout>(scene,
                                         [manager](auto& m) { m.Apply(manager->RightToLeft()); });
}

} // namespace LanguageChoice
