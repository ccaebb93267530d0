#pragma once
// The flow tests play the game scene as shipped (support/SceneFixture.h): the shipped level
// packs and language files, the real board, level controller and cactus, the seven menus and
// the game controller, wired by the scene builder itself. The parts they drive are fetched by
// their names in docs/scene.md, so a test cannot pass on wiring the game does not have.
#include "audio/AudioController.h"
#include "flow/EndScreen.h"
#include "flow/GameplayController.h"
#include "flow/LevelSelect.h"
#include "flow/UILevel.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

namespace flowtest {

using namespace scenetest;

class FlowScene : public SceneFixture {
protected:
    SceneObject& MenuObject(MenuID id) {
        return *menus->m_Menus[static_cast<std::size_t>(id)].reference.Get();
    }
    std::string CountText(EndScreen& screen, bool total = false) {
        return (total ? screen.m_totalScore : screen.m_scoreDisplay)->m_text->text;
    }
    headless::ScriptedAds& Ads() { return headless::Ads(engine); }
    const Level& LevelAt(int pack, int level) {
        return levelController->Packs()[static_cast<std::size_t>(pack)]
            .levels[static_cast<std::size_t>(level)];
    }
    // Starts a level the way the level grid does: populate, then select the entry.
    void StartFromGrid(int pack, int level) {
        levelSelect->Populate(pack);
        levelSelect->m_levelPool[static_cast<std::size_t>(level)]->Select();
    }

    AudioController* audioController = &At<AudioController>("AudioController");
    LevelController* levelController = &At<LevelController>("LevelController");
    GameplayController* gameplay = &At<GameplayController>("LevelController");
    SceneObject* gameplayParent = &Object("Gameplay");
    PipesController* pipes = &At<PipesController>("Gameplay/Board");
    MenuController* menus = &At<MenuController>("GameController");
    GameController* game = &At<GameController>("GameController");
    LevelSelect* levelSelect = &At<LevelSelect>("MenuCanvas/LevelSelectMenu");
    Text* movesLabel = &At<Text>("MenuCanvas/GameplayMenu/MovesLabel");
    Text* levelLabel = &At<Text>("MenuCanvas/GameplayMenu/LevelLabel");
    EndScreen* wonScreen = &At<EndScreen>("MenuCanvas/WonMenu");
    EndScreen* lostScreen = &At<EndScreen>("MenuCanvas/LostMenu");
};

} // namespace flowtest
