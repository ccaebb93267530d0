// The game scene as shipped: it builds from the real content without an error, every menu is
// in the navigation table, and every text it asks for exists in every shipped language.
#include "support/SceneFixture.h"

#include "flow/LevelLabelDisplay.h"
#include "flow/MovesLeftDisplay.h"
#include "levels/SaveManager.h"
#include "localization/LanguageManager.h"
#include "localization/TranslatedText.h"
#include "localization/TranslatedTextDynamic.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/ResourceStore.h"
#include "popups/Popup.h"
#include "popups/PopupFactory.h"
#include "support/FaultyDisk.h"

#include <fstream>
#include <functional>
#include <set>
#include <unistd.h>

namespace scenetest {
namespace {

// Adds to the shared scene fixture a way to gather the language keys to check. The built scene is
// the source for labels, so a label added to the content is covered without touching the test;
// keys used only from code have to be listed by hand in the method below.
class GameSceneTest : public SceneFixture {
protected:
    // Every language key the scene's labels show, plus the ones the code asks for when it
    // opens a popup.
    std::set<std::string> KeysTheGameAsks() {
        // These 18 keys sit on no label that could be searched for, so a new popup text has to be
        // added here to be checked. Being a set, it merges a key that a label also uses.
        std::set<std::string> keys{"pack_locked_title",      "pack_locked_message",
                                   "tutorial_title",         "tutorial_message",
                                   "advert_title",           "advert_message",
                                   "advert_button",          "ok",
                                   "save_problem_title",     "save_problem_message",
                                   "privacy_message",        "privacy_online",
                                   "save_problem_disk_full", "progress_lost_title",
                                   "progress_lost_message",  "link_failed_title",
                                   "link_failed_message",    "packs_missing"};
        for (auto* t : All<Localization::TranslatedText>())
            keys.insert(t->key);
        for (auto* t : All<Localization::TranslatedTextDynamic>())
            keys.insert(t->key);
        // These two displays keep their key in a field of their own, so the searches for
        // translated texts above do not find it.
        for (auto* d : All<MovesLeftDisplay>())
            keys.insert(d->m_labelKey);
        for (auto* d : All<LevelLabelDisplay>())
            keys.insert(d->m_labelKey);
        return keys;
    }
};

TEST_F(GameSceneTest, BuildsWithoutAnErrorAndStartsOnTheMainMenu) {
    // Searching backwards from position 0 can match only at the start of the line, so a line that
    // merely mentions "error:" further on passes.
    for (const auto& line : log.Lines())
        EXPECT_NE(line.rfind("error:", 0), 0u) << line;
    auto* navigation = engine.GetScene().FindFirst<MenuController>();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->CurrentMenu(), MenuController::MenuID::Main);
    ASSERT_EQ(navigation->m_Menus.size(), std::size_t(MenuController::MENU_COUNT));
    for (const auto& menu : navigation->m_Menus)
        EXPECT_TRUE(menu.reference) << "a menu without its screen";
    EXPECT_TRUE(navigation->m_Background);
}

TEST_F(GameSceneTest, EveryShippedLanguageHasEveryKeyTheGameAsks) {
    auto* manager = Localization::LanguageManager::Instance();
    ASSERT_NE(manager, nullptr);
    const auto keys = KeysTheGameAsks();
    // Guards against a search that finds nothing: the hand-written list gives 18 keys, so at least
    // three more must come from the scene's labels.
    ASSERT_GT(keys.size(), 20u);
    std::set<std::string> english;
    // English is the reference. Its keys are copied out before the loop below switches the manager
    // to other languages.
    manager->SetLanguage(SystemLanguage::English);
    for (const auto& [key, text] : manager->fields)
        english.insert(key);
    for (SystemLanguage language : manager->supportedLanguages) {
        manager->SetLanguage(language);
        std::set<std::string> present;
        for (const auto& [key, text] : manager->fields) {
            present.insert(key);
            EXPECT_FALSE(text.empty()) << key << " is empty in \"" << manager->languageTag << "\"";
        }
        // Comparing whole sets catches extra keys as well as missing ones. It cannot catch a key
        // that every language lacks, English included; the loop over the asked keys does that.
        EXPECT_EQ(present, english)
            << "the keys of \"" << manager->languageTag << "\" differ from English";
        for (const auto& key : keys)
            EXPECT_TRUE(present.count(key))
                << key << " is missing from \"" << manager->languageTag << "\"";
    }
}

// Progress that stops reaching the disk is said once, in a popup over whatever is shown; the
// game plays on.
TEST_F(GameSceneTest, ASaveThatFailsIsToldOnceInAPopup) {
    using Shown = std::vector<std::pair<std::string, std::string>>;
    // Takes the title and message of each popup active on screen. Comparing the whole list then
    // checks the number of popups and their wording at once.
    const auto popupsShown = [this] {
        Shown shown;
        for (auto* popup : All<Popup>())
            if (popup->Owner().ActiveInHierarchy() && popup->titleHolder)
                shown.emplace_back(popup->titleHolder->text, popup->messageHolder->text);
        return shown;
    };
    const std::string notSaved = "The game cannot save your progress at the moment. You can "
                                 "keep playing, but what you win now may not be kept.";
    const std::string full = "The disk is full, so the game cannot save your progress. You can "
                             "keep playing: once there is room again, what you win is saved.";
    const std::string lost =
        "Your saved progress could not be read, so the game started a new one.";
    // The flags say when the fault begins: fullAtStart before the store opens its file, fullLater
    // only once it is open. The last case has a working disk but a file with nothing in it.
    const struct {
        const char* what;
        bool fullAtStart, fullLater, readOnly, empty;
        Shown shown;
    } cases[] = {
        {"full during play", false, true, false, false, {{"Progress not saved", full}}},
        {"full at the start", true, false, false, false, {{"Progress not saved", full}}},
        {"read-only", false, false, true, false, {{"Progress not saved", notSaved}}},
        {"an empty store", false, false, false, true, {{"Progress started afresh", lost}}},
    };
    const fs::path file = data / "preferences.sqlite3";
    for (const auto& c : cases) {
        // The store opens its file again on the faulty disk, as the game did at start.
        engine.GetFacilities().SetPreferences(nullptr);
        auto* factory = engine.GetScene().FindFirst<PopupFactory>();
        // Hiding the current popup may bring up another, so this goes on until none is left;
        // otherwise an earlier case's popup would be counted in this one.
        while (Popup* open = factory->currentPopup()) // the case before's, closed
            factory->HidePopup(*open);
        headless::StepFrames(engine, 1);
        if (c.empty) {
            // SQLite keeps recent writes in the -wal file and its index in -shm, so both go along
            // with the database. Removing a file that does not exist is not an error here.
            for (const char* suffix : {"", "-wal", "-shm"})
                fs::remove(fs::path(file.string() + suffix));
            // The temporary stream creates a file of zero bytes and closes it at once. The case
            // needs a file that exists but is empty, not an absent one.
            std::ofstream{file};
        }
        faulty_disk::Installed disk;
        // Set before the store is made, so that opening the file already meets the fault.
        faulty_disk::full = c.fullAtStart;
        faulty_disk::readOnly = c.readOnly;
        engine.GetFacilities().SetPreferences(std::make_unique<PreferenceStore>(file));
        // Only "full during play" changes here, from false to true; "full at the start" stays full
        // and the other two stay false.
        faulty_disk::full = c.fullAtStart || c.fullLater;
        SaveManager::SaveInt("a", 1);
        headless::StepFrames(engine, 2);
        EXPECT_EQ(popupsShown(), c.shown) << c.what;
        // A second save under another key, with the fault still there, must not add a second
        // popup.
        SaveManager::SaveInt("b", 2);
        headless::StepFrames(engine, 2);
        EXPECT_EQ(popupsShown().size(), 1u) << c.what;
        engine.GetFacilities().SetPreferences(nullptr); // closed while the faulty disk is there
    }
}

// A picture fault costs only that picture: missing, linked out of the content, unreadable or
// with no size to read, the scene builds with a placeholder in its place, the menu has its
// buttons, and the log names it once.
TEST(GameSceneContent, APictureFaultGetsAPlaceholderAndTheGameStarts) {
    const struct {
        const char* what;
        std::function<void(const fs::path& picture)> make;
        const char* error; // after "error: The picture \"Sprites/background\" "
    } cases[] = {
        {"missing", [](const fs::path& p) { fs::remove(p); }, "is missing from the content folder"},
        {"a link out",
         [](const fs::path& p) {
             // Three steps up from content/Sprites/background.svg is the folder that holds
             // content, so the link's target lies outside the content. The copy is made before the
             // original is removed, and the name must be free before the link can take it.
             const fs::path outside = p.parent_path().parent_path().parent_path() / "bg.svg";
             fs::copy_file(p, outside);
             fs::remove(p);
             fs::create_symlink(outside, p);
         },
         "cannot be read: Resource "},
        {"no size", [](const fs::path& p) { std::ofstream(p) << "<svg><rect/></svg>"; }, "in "},
        {"unreadable", [](const fs::path& p) { fs::permissions(p, fs::perms::none); },
         "cannot be read: Cannot read resource file"},
    };
    for (const auto& c : cases) {
        if (std::string(c.what) == "unreadable" && geteuid() == 0)
            continue; // root reads any file
        // Each case damages its own copy, so the shipped content stays whole.
        const fs::path content = FreshDataFolder() / "content";
        fs::create_directories(content);
        fs::copy(SAGUARO_CONTENT_DIR, content, fs::copy_options::recursive);
        c.make(content / "Sprites/background.svg");
        // Declared before the engine, so it captures what is logged from the engine's creation on.
        LogCapture log;
        Engine engine;
        headless::Options options;
        options.content = content;
        options.dataDir = content.parent_path() / "data";
        headless::Install(engine, options);
        // Has to come before the scene loads, since the load is what asks for the damaged picture.
        engine.GetFacilities().GetResources().SetMissingPictures(
            platform::MissingPicture::Placeholder); // as the game does
        GameScene::Register(engine);
        engine.GetSceneLoader().LoadNow(0);
        headless::StepFrames(engine, 2);
        auto* navigation = engine.GetScene().FindFirst<MenuController>();
        ASSERT_NE(navigation, nullptr) << c.what;
        EXPECT_EQ(navigation->CurrentMenu(), MenuID::Main) << c.what;
        const SceneObject* play = engine.GetScene().FindObject("PlayButton");
        ASSERT_NE(play, nullptr) << c.what;
        EXPECT_TRUE(play->ActiveInHierarchy()) << c.what << ": the menu has its buttons";
        // Gathers every error, not just those about the picture, so a count of one also shows that
        // the fault caused no others.
        std::vector<std::string> errors;
        for (const auto& line : log.Lines())
            if (line.starts_with("error: "))
                errors.push_back(line);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_TRUE(errors[0].starts_with("error: The picture \"Sprites/background\" " +
                                          std::string(c.error)))
            << errors[0];
        EXPECT_TRUE(errors[0].ends_with("; a placeholder stands in")) << errors[0];
        // Removes the copied content, the data folder beside it and, in the link case, bg.svg.
        fs::remove_all(content.parent_path());
    }
}

} // namespace
} // namespace scenetest
