/*
 * Holds the fixed list of language choices and answers what each is called, which font draws it
 * and how to switch to it. The list is built once, and Options and Find hand out references into
 * it, so the address of an Option can be kept. Endonym reads names out of the language files on
 * demand and caches them, and ShownName builds on it. SystemLanguage::Unknown marks the device
 * entry, which has no file of its own and is resolved to a real language only in Apply.
 */
#include "flow/LanguageChoice.h"

#include "localization/LanguageFile.h"
#include "localization/LanguageManager.h"
#include "localization/LanguageManagerUtilities.h"
#include "platform/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/ResourceStore.h"

#include <algorithm>
#include <map>

using platform::SystemLanguage;

namespace LanguageChoice {

namespace {

Option Named(SystemLanguage language) {
    return {std::string(platform::LanguageName(language)), language};
}

// Read from the option's own file once, at the first asking: the list names every language
// while only one file is loaded.
std::string ReadEndonym(SystemLanguage language) {
    const auto* manager = Localization::LanguageManager::Instance();
    // The tag is appended with nothing in between, so fileLocation has to end exactly where the
    // tag begins.
    const std::string file = (manager ? manager->fileLocation : std::string("Languages/values")) +
                             Localization::LanguagePair::GetTag(language);
    const auto text = platform::Engine::Current().GetFacilities().GetResources().LoadText(file);
    Localization::LanguageFile::Table fields;
    try {
        if (text)
            Localization::LanguageFile::Read(*text, fields);
    } catch (const Localization::LanguageFile::DuplicateKey&) {
        // What came before the second key stays readable.
    }
    // A file that could not be loaded ends here too: its table stayed empty, so it is logged with
    // the same message as a file without the field.
    const auto name = fields.find("language_name");
    if (name == fields.end()) {
        platform::Log::Error("The language file " + file + " names no language_name");
        return "";
    }
    return name->second;
}

} // namespace

const std::vector<Option>& Options() {
    // The device entry has to stay first, because Find falls back to the front of the list.
    static const std::vector<Option> options{
        {"device", SystemLanguage::Unknown},
        Named(SystemLanguage::English),
        Named(SystemLanguage::German),
        Named(SystemLanguage::Spanish),
        Named(SystemLanguage::French),
        Named(SystemLanguage::Italian),
        Named(SystemLanguage::Dutch),
        Named(SystemLanguage::Norwegian),
        Named(SystemLanguage::Portuguese),
        Named(SystemLanguage::Romanian),
        Named(SystemLanguage::Turkish),
        Named(SystemLanguage::Russian),
        Named(SystemLanguage::Arabic),
        Named(SystemLanguage::Japanese),
        Named(SystemLanguage::Korean),
        Named(SystemLanguage::ChineseSimplified),
        Named(SystemLanguage::ChineseTraditional),
    };
    return options;
}

// Names are compared exactly, case included: "German" finds its entry, while "german" gives the
// device's.
const Option& Find(const std::string& name) {
    const auto& options = Options();
    const auto it = std::find_if(options.begin(), options.end(),
                                 [&name](const Option& o) { return o.name == name; });
    return it != options.end() ? *it : options.front();
}

// An empty result is cached as well, so a file without a name is read and logged once. A std::map
// leaves its elements in place when others are added, so references returned earlier stay valid.
const std::string& Endonym(const Option& option) {
    static std::map<SystemLanguage, std::string> read;
    static const std::string none;
    if (option.language == SystemLanguage::Unknown)
        return none;
    auto it = read.find(option.language);
    if (it == read.end())
        it = read.emplace(option.language, ReadEndonym(option.language)).first;
    return it->second;
}

std::string ShownName(const Option& option) {
    if (option.language == SystemLanguage::Unknown)
        return Localization::LanguageManager::GetShown("setting_language_device");
    const std::string& endonym = Endonym(option);
    return endonym.empty() ? option.name : endonym;
}

// Goes by the option's language and not the current one, since a list shows names in several
// scripts at once. The first category that holds the language decides; a language in none of them
// gets a default-constructed font.
platform::Font FontFor(const Option& option) {
    if (option.language == SystemLanguage::Unknown)
        return Localization::LanguageManager::GetFont();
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
        // Only the device's language is checked against the manager's tags. For a device set to a
        // language the manager has no tag for, defaultLanguage is loaded.
        if (manager->languageTags.count(language) == 0)
            language = manager->defaultLanguage;
    }
    manager->SetLanguage(language);
}

} // namespace LanguageChoice
