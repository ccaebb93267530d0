#pragma once
// The one localization service of the run. At creation it picks the language (the device's
// or the configured default), loads that language's file from the resource store and from
// then on answers Get(key) and GetFont() for every translated label.
//
// One manager lives for the whole run: the first one registers itself and survives scene
// loads; a manager that finds another one already registered destroys its own object.
//
// Fonts follow the language of the file that is loaded (see FontLanguage): when a device
// language has no file and we fall back to the default language's file, the texts are in
// that default language, and so is the font that has to draw them.
#include "localization/FontCategory.h"
#include "platform/TextStyle.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/text/Language.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace Localization {

class LanguageManager : public platform::Component {
public:
    // Options. defaultLanguage is used if useDeviceLanguage is unchecked, and as the fallback
    // file when the device language is not supported.
    platform::SystemLanguage defaultLanguage = platform::SystemLanguage::English;
    platform::SystemLanguage language = platform::SystemLanguage::English; // current
    std::string languageTag;                                               // of the loaded file
    bool useDeviceLanguage = false;
    std::vector<platform::SystemLanguage> supportedLanguages{platform::SystemLanguage::English};

    std::unordered_map<std::string, std::string> fields;          // key → text, loaded
    std::map<platform::SystemLanguage, std::string> languageTags; // of the supported languages

    // Fonts: the first category whose languages hold the font language wins.
    platform::Font defaultFont{"DejaVu Sans"};
    std::vector<FontCategory> specialFonts = DefaultSpecialFonts();

    // Resources: the language files, without tag and extension.
    std::string fileLocation = "Languages/values";

    // Debugging: load the debugging file whatever the language and ignore language changes.
    bool debugging = false;
    std::string debuggingTag = "_dbg";

    // The registered manager; looked up in the loaded scene when none is registered.
    static LanguageManager* Instance();
    // The text of `key`: NoInstance without a manager, NoKeyFound for a key the file lacks.
    static std::string Get(const std::string& key);
    // For what the player sees: the text of `key`, or when the loaded file lacks it, the
    // default language's text, or else the key itself, with one error in the log per key. A
    // missing text must not stop what shows it (a level start, a popup).
    static std::string GetShown(const std::string& key);
    // The font for the current texts: NoInstance without a manager.
    static platform::Font GetFont();

    const std::string& LanguageTag() const { return languageTag; }
    // The language whose file is loaded, which is the one the fonts follow.
    platform::SystemLanguage FontLanguage() const { return m_fontLanguage; }
    // Whether the loaded texts read right to left, so the menus are laid out mirrored.
    bool RightToLeft() const {
        return m_fontLanguage == platform::SystemLanguage::Arabic ||
               m_fontLanguage == platform::SystemLanguage::Hebrew;
    }

    // Switches to a supported language, loads its file and raises OnLanguageChanged. Does
    // nothing while debugging. An unsupported language fails with std::out_of_range after
    // `language` has changed. A language whose file is missing or cannot be read shows the
    // default language's texts, with a warning naming the file.
    void SetLanguage(platform::SystemLanguage newLanguage);
    // Raised after a language change: translated texts and pictures and the mirrored layout
    // subscribe to it when they first run, and follow at once.
    platform::Event<> OnLanguageChanged;
    // Subscribes the owner to the registered manager's changes, when there is one.
    static void FollowChanges(const platform::Component& owner, std::function<void()> follow);

    // CJK and Arabic faces that carry those scripts; every other language reads in the
    // default font.
    static std::vector<FontCategory> DefaultSpecialFonts();
    // Every language we ship a file for, for scenes that want them all.
    static std::vector<platform::SystemLanguage> ShippedLanguages();

protected:
    void Awake() override;

private:
    void LoadLanguage(const std::string& lang);
    // LoadLanguage, falling back to the default language's file when the file of `tag` is
    // missing or unreadable, and naming the file in the log; the tag and the font language
    // follow the file that loaded.
    void LoadShownLanguage(const std::string& tag, platform::SystemLanguage fontLanguage);

    platform::SystemLanguage m_fontLanguage = platform::SystemLanguage::English;
    std::unordered_map<std::string, std::string> m_defaultFields; // the default language's
    std::set<std::string> m_missingReported;
};

} // namespace Localization
