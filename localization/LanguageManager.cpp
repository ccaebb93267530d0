/*
 * Loads one language's "key=text" table, keeps the default language's table beside it, and answers
 * lookups from both through static functions that find the single registered manager. Awake must
 * run before lookups are useful: it registers the object, picks a language and hands its tag to
 * LoadShownLanguage, which calls LoadLanguage and falls back to the default file. SetLanguage
 * takes the same path later and then tells subscribers. Lookups read whatever the last load left
 * in the two tables and in the font language.
 */
#include "localization/LanguageManager.h"

#include "platform/core/Log.h"

#include "localization/Exceptions.h"
#include "localization/LanguageFile.h"
#include "localization/LanguageManagerUtilities.h"
#include "platform/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSingleton.h"
#include "platform/storage/ResourceStore.h"

#include <algorithm>
#include <stdexcept>

namespace Localization {

using platform::SystemLanguage;

namespace {

platform::Ref<LanguageManager> g_instance;

} // namespace

LanguageManager* LanguageManager::Instance() {
    return platform::CachedInScene(g_instance);
}

// The strict lookup: it reads the loaded table alone and throws on a missing key, even if the
// default language has a text for it.
std::string LanguageManager::Get(const std::string& key) {
    LanguageManager* manager = Instance();
    if (!manager)
        throw Exceptions::NoInstance();
    auto it = manager->fields.find(key);
    if (it == manager->fields.end())
        throw Exceptions::NoKeyFound(key);
    return it->second;
}

std::string LanguageManager::GetShown(const std::string& key) {
    LanguageManager* manager = Instance();
    if (!manager)
        throw Exceptions::NoInstance();
    if (auto it = manager->fields.find(key); it != manager->fields.end())
        return it->second;
    const auto fallback = manager->m_defaultFields.find(key);
    const bool hasFallback = fallback != manager->m_defaultFields.end();
    // insert() reports true just the first time a key goes into the set, so a label that asks
    // again and again logs one error. LoadLanguage empties the set after a successful read, so the
    // next language gets its own reports.
    if (manager->m_missingReported.insert(key).second)
        platform::Log::Error("The text \"" + key + "\" is missing from " + manager->fileLocation +
                             manager->languageTag + "; showing " +
                             (hasFallback ? "the default language's text" : "its key"));
    return hasFallback ? fallback->second : key;
}

platform::Font LanguageManager::GetFont() {
    LanguageManager* manager = Instance();
    if (!manager)
        throw Exceptions::NoInstance();
    for (const FontCategory& category : manager->specialFonts) {
        const auto& langs = category.languages;
        // Compares with the language of the texts, not with `language`, which can name a device
        // language that has no file.
        if (std::find(langs.begin(), langs.end(), manager->m_fontLanguage) != langs.end())
            return category.font;
    }
    return manager->defaultFont;
}

void LanguageManager::Awake() {
    // Reads the reference directly, so no scene lookup happens here. It may already hold this very
    // object if Instance() ran before Awake, hence the comparison with `this`.
    LanguageManager* registered = g_instance.Get();
    if (registered && registered != this) {
        Owner().GetScene().Destroy(Owner());
        return;
    }
    g_instance.Reset(this);
    Owner().GetScene().KeepAcrossLoads(Owner());

    language = defaultLanguage;
    fields.clear();
    languageTags.clear();
    // This map doubles as the test for support: Awake and SetLanguage treat a language as
    // supported exactly when it has an entry here.
    for (SystemLanguage entry : supportedLanguages)
        languageTags[entry] = LanguagePair::GetTag(entry);

    if (useDeviceLanguage)
        language = platform::LanguageFromTag(GetEngine().GetFacilities().GetDevice().LanguageTag());

    // Asks GetTag and not the map, so the default works even when supportedLanguages leaves it
    // out. With English as default and sole supported language, a Japanese device gives language =
    // Japanese, but the English tag and font language.
    std::string tag = LanguagePair::GetTag(defaultLanguage);
    SystemLanguage fontLanguage = defaultLanguage;
    // A device language without a file takes the default language's texts, while `language`
    // still says what the device asked for.
    if (auto it = languageTags.find(language); it != languageTags.end()) {
        tag = it->second;
        fontLanguage = language;
    }
    // Replaces the file but not the font language, so the debugging texts are drawn in the font of
    // the language picked above.
    if (debugging)
        tag = debuggingTag;
    LoadShownLanguage(tag, fontLanguage);
}

void LanguageManager::SetLanguage(SystemLanguage newLanguage) {
    if (debugging)
        return;
    language = newLanguage;
    auto it = languageTags.find(language);
    if (it == languageTags.end())
        throw std::out_of_range("Language not supported: " +
                                std::string(platform::LanguageName(language)));
    LoadShownLanguage(it->second, language);
    // Comes after the load so that subscribers read the new texts and font. It is raised as well
    // when the load fell back to the default file.
    OnLanguageChanged.Invoke();
}

void LanguageManager::FollowChanges(const platform::Component& owner,
                                    std::function<void()> follow) {
    // Without a manager this quietly does nothing, where the lookups would throw.
    if (LanguageManager* manager = Instance())
        manager->OnLanguageChanged.Subscribe(owner, std::move(follow));
}

void LanguageManager::LoadShownLanguage(const std::string& tag, SystemLanguage fontLanguage) {
    const std::string defaultTag = LanguagePair::GetTag(defaultLanguage);
    // Tries the wanted file, then the default one. If "_dbg" is missing, the first pass logs a
    // warning and the second loads the default; if that is missing too, an error is logged and the
    // call returns normally.
    for (const auto& [file, font] :
         {std::pair{tag, fontLanguage}, std::pair{defaultTag, defaultLanguage}}) {
        languageTag = file;
        m_fontLanguage = font;
        // The extension is for the log message; LoadLanguage asks the store for the same path
        // without it.
        const std::string name = fileLocation + file + ".txt";
        const std::string instead = file == defaultTag
                                        ? "every text shows its key"
                                        : std::string("the texts show in ") +
                                              std::string(platform::LanguageName(defaultLanguage));
        // Without the default language's file there is nothing left to show: an error.
        const auto report = file == defaultTag ? platform::Log::Error : platform::Log::Warning;
        // LanguageFileMissing is itself a std::runtime_error, so its handler has to stand first,
        // or a missing file would be reported as unreadable.
        try {
            LoadLanguage(file);
            return;
        } catch (const Exceptions::LanguageFileMissing&) {
            report("The language file " + name + " is missing: " + instead);
        } catch (const std::runtime_error& e) {
            report("The language file " + name + " cannot be read (" + e.what() + "): " + instead);
        }
        // When the wanted file is the default one, a second pass would just repeat the same
        // failure.
        if (file == defaultTag)
            return;
    }
}

void LanguageManager::LoadLanguage(const std::string& lang) {
    // Cleared before the file is fetched, because Read adds to the table it is given. A missing
    // file therefore leaves no texts of the previous language behind.
    fields.clear();
    std::optional<std::string> text =
        GetEngine().GetFacilities().GetResources().LoadText(fileLocation + lang);
    if (!text)
        throw Exceptions::LanguageFileMissing(lang);
    LanguageFile::Read(*text, fields);
    m_missingReported.clear();
    m_defaultFields.clear();
    const std::string defaultTag = LanguagePair::GetTag(defaultLanguage);
    // The default file is not read twice: its table is copied. For another language the default
    // file is loaded as well, and if it is missing there is no error here; the fallback table
    // stays empty and GetShown returns the key.
    if (lang == defaultTag)
        m_defaultFields = fields;
    else if (auto base =
                 GetEngine().GetFacilities().GetResources().LoadText(fileLocation + defaultTag))
        LanguageFile::Read(*base, m_defaultFields);
}

// No language stands in two categories, so the order does not matter here. One that is absent,
// such as Hebrew, gets defaultFont.
std::vector<FontCategory> LanguageManager::DefaultSpecialFonts() {
    return {
        {platform::Font{"Noto Sans CJK JP"}, {SystemLanguage::Japanese}},
        {platform::Font{"Noto Sans CJK KR"}, {SystemLanguage::Korean}},
        // Generic Chinese reads the simplified file, so it takes the simplified face.
        {platform::Font{"Noto Sans CJK SC"},
         {SystemLanguage::ChineseSimplified, SystemLanguage::Chinese}},
        {platform::Font{"Noto Sans CJK TC"}, {SystemLanguage::ChineseTraditional}},
        {platform::Font{"Noto Sans Arabic"}, {SystemLanguage::Arabic}},
    };
}

// Has no effect on a manager until it is put into supportedLanguages, which holds just English by
// default. Unknown is an entry too, so a manager given this list accepts it as a language with a
// tag.
std::vector<SystemLanguage> LanguageManager::ShippedLanguages() {
    return {
        SystemLanguage::English,
        SystemLanguage::Romanian,
        SystemLanguage::German,
        SystemLanguage::French,
        SystemLanguage::Spanish,
        SystemLanguage::Portuguese,
        SystemLanguage::Turkish,
        SystemLanguage::Russian,
        SystemLanguage::Chinese,
        SystemLanguage::ChineseTraditional,
        SystemLanguage::ChineseSimplified,
        SystemLanguage::Japanese,
        SystemLanguage::Korean,
        SystemLanguage::Italian,
        SystemLanguage::Dutch,
        SystemLanguage::Unknown,
        SystemLanguage::Arabic,
        SystemLanguage::Norwegian,
    };
}

} // namespace Localization
