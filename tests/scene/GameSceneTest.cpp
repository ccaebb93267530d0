// The game scene as shipped: it builds from the real content without an error, every menu is
// in the navigation table, and every text it asks for exists in every shipped language.
#include "scene/GameScene.h"
#include "flow/LevelLabelDisplay.h"
#include "flow/MenuController.h"
#include "flow/MovesLeftDisplay.h"
#include "localization/LanguageManager.h"
#include "localization/TranslatedText.h"
#include "localization/TranslatedTextDynamic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace {

using namespace platform;
namespace fs = std::filesystem;

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest()
        : data(fs::temp_directory_path() / ("saguaro-scene-" + std::to_string(::getpid()))) {
        fs::remove_all(data);
        headless::Options options;
        options.content = SAGUARO_CONTENT_DIR;
        options.dataDir = data;
        headless::Install(engine, options);
        GameScene::Register(engine);
        engine.LoadSceneNow(0);
        headless::StepFrames(engine, 2);
    }
    ~GameSceneTest() override { fs::remove_all(data); }

    template <class T> std::vector<T*> All() {
        std::vector<T*> found;
        for (Component* c : engine.GetScene().AllComponents())
            if (auto* typed = dynamic_cast<T*>(c))
                found.push_back(typed);
        return found;
    }

    // Every language key the scene's labels show, plus the ones the code asks for when it
    // opens a popup.
    std::set<std::string> KeysTheGameAsks() {
        std::set<std::string> keys{
            "pack_locked_title", "pack_locked_message", "tutorial_title", "tutorial_message",
            "advert_title",      "advert_message",      "advert_button",  "ok"};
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

    fs::path data;
    LogCapture log; // made before the engine, so it sees the whole start-up
    Engine engine;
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

} // namespace
