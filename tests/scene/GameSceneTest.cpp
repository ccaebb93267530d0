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
#include "support/FaultyDisk.h"

#include <set>

namespace scenetest {
namespace {

class GameSceneTest : public SceneFixture {
protected:
    // Every language key the scene's labels show, plus the ones the code asks for when it
    // opens a popup.
    std::set<std::string> KeysTheGameAsks() {
        std::set<std::string> keys{
            "pack_locked_title",  "pack_locked_message",  "tutorial_title",  "tutorial_message",
            "advert_title",       "advert_message",       "advert_button",   "ok",
            "save_problem_title", "save_problem_message", "privacy_message", "privacy_online",
            "link_failed_title",  "link_failed_message",  "packs_missing"};
        for (auto* t : All<Localization::TranslatedText>())
            keys.insert(t->key);
        for (auto* t : All<Localization::TranslatedTextDynamic>())
            keys.insert(t->key);
        for (auto* d : All<MovesLeftDisplay>())
            keys.insert(d->m_labelKey);
        for (auto* d : All<LevelLabelDisplay>())
            keys.insert(d->m_labelKey);
        return keys;
    }
};

TEST_F(GameSceneTest, BuildsWithoutAnErrorAndStartsOnTheMainMenu) {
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
    ASSERT_GT(keys.size(), 20u);
    std::set<std::string> english;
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
    const auto titlesShown = [this] {
        std::vector<std::string> titles;
        for (auto* popup : All<Popup>())
            if (popup->Owner().ActiveInHierarchy() && popup->titleHolder)
                titles.push_back(popup->titleHolder->text);
        return titles;
    };
    // The store opens its file again on the faulty disk, as the game did at start.
    engine.GetFacilities().SetPreferences(nullptr);
    faulty_disk::Installed disk;
    engine.GetFacilities().SetPreferences(
        std::make_unique<PreferenceStore>(data / "preferences.sqlite3"));
    faulty_disk::full = true;
    SaveManager::SaveInt("a", 1);
    headless::StepFrames(engine, 2);
    EXPECT_EQ(titlesShown(), std::vector<std::string>{"Progress not saved"});
    SaveManager::SaveInt("b", 2);
    headless::StepFrames(engine, 2);
    EXPECT_EQ(titlesShown().size(), 1u);
    engine.GetFacilities().SetPreferences(nullptr); // closed while the faulty disk is still there
}

// A picture missing from the content costs only itself: the scene builds with a placeholder in
// its place and the log names it once.
TEST(GameSceneContent, AMissingPictureGetsAPlaceholderAndTheGameStarts) {
    const fs::path content = FreshDataFolder() / "content";
    fs::create_directories(content);
    fs::copy(SAGUARO_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::remove(content / "Sprites/background.svg");
    LogCapture log;
    Engine engine;
    headless::Options options;
    options.content = content;
    options.dataDir = content.parent_path() / "data";
    headless::Install(engine, options);
    engine.GetFacilities().GetResources().SetMissingPictures(
        platform::MissingPicture::Placeholder); // as the game does
    GameScene::Register(engine);
    engine.GetSceneLoader().LoadNow(0);
    headless::StepFrames(engine, 2);
    auto* navigation = engine.GetScene().FindFirst<MenuController>();
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->CurrentMenu(), MenuID::Main);
    std::vector<std::string> errors;
    for (const auto& line : log.Lines())
        if (line.starts_with("error: "))
            errors.push_back(line);
    EXPECT_EQ(errors, std::vector<std::string>{"error: The picture \"Sprites/background\" is "
                                               "missing from the content folder; a placeholder "
                                               "stands in"});
    fs::remove_all(content.parent_path());
}

} // namespace
} // namespace scenetest
