/*
 * Builds a small playable scene by hand and gives tests the handles to drive it. The constructor
 * installs the headless backend on its own data folder and calls Build, which creates and connects
 * the objects between BeginBuild and EndBuild and then steps one frame. Tests act through the
 * pointers Build fills in: StartFromGrid begins a level, Tap and Solve send taps to the grid
 * input, and StepUntil moves the frames on until a condition holds. The destructor removes the
 * folder again.
 */
#pragma once
// The game scene in miniature on a headless engine: the shipped level packs and language
// files, the real board, level controller and cactus, the seven menus, a level grid, both
// result screens and the game controller, wired the way the game scene wires them. Progress
// goes to a fresh preference store per test.
#include "audio/AudioController.h"
#include "board/PieceCatalogue.h"
#include "flow/EndScreen.h"
#include "flow/GameController.h"
#include "flow/GameplayController.h"
#include "flow/LevelLabelDisplay.h"
#include "flow/LevelSelect.h"
#include "flow/MenuController.h"
#include "flow/MovesLeftDisplay.h"
#include "flow/ScoreCountUp.h"
#include "flow/UILevel.h"
#include "flow/UIStarGroupAnimated.h"
#include "levels/LevelLoader.h"
#include "levels/generation/LevelBoard.h"
#include "levels/generation/LevelSolver.h"
#include "localization/LanguageManager.h"
#include "platform/AudioChannel.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace flowtest {

namespace fs = std::filesystem;
using namespace platform;
using MenuID = MenuController::MenuID;

// The process id keeps test programs running side by side apart, and the counter keeps tests
// within one program apart: process 4711 gets saguaro-flow-4711-0, then saguaro-flow-4711-1.
inline fs::path MakeTempDir() {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() /
                   ("saguaro-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    return dir;
}

// Only the path is filled in, and no image file is read here.
inline Sprite MakeSprite(const std::string& name) {
    auto asset = std::make_shared<SpriteAsset>();
    asset->path = name;
    return asset;
}

// A star row of three images, for the level entries and the won screen.
template <class Group> Group& MakeStarRow(Scene& scene, SceneObject& parent) {
    SceneObject& row = scene.CreateObject("Stars", &parent);
    auto& group = row.AddComponent<Group>();
    group.m_unlocked = MakeSprite("Sprites/star");
    group.m_locked = MakeSprite("Sprites/star_empty");
    for (int i = 0; i < 3; ++i) {
        SceneObject& star = scene.CreateObject("Star" + std::to_string(i), &row);
        // The stars go in from left to right by index, so m_stars[0] is Star0.
        group.m_stars.emplace_back(star.AddComponent<Image>());
    }
    return group;
}

// A level entry: the number label, the lock overlay and three stars.
inline Template LevelEntryTemplate() {
    // The function builds the children under whatever root it is handed and keeps no state of its
    // own, so it can serve any number of entries.
    return {"Level Entry", [](SceneObject& root) {
                Scene& scene = root.GetScene();
                auto& entry = root.AddComponent<UILevel>();
                SceneObject& number = scene.CreateObject("Number", &root);
                number.AddComponent<Text>().text = "#";
                entry.m_locked = &scene.CreateObject("Lock", &root);
                MakeStarRow<UIStarGroup>(scene, root);
            }};
}

class FlowFixture : public ::testing::Test {
protected:
    // The folder must exist before the backend is installed, because the options carry its path.
    FlowFixture() : data(MakeTempDir()) {
        headless::Options options;
        options.content = SAGUARO_CONTENT_DIR;
        options.dataDir = data;
        headless::Install(engine, options);
        // A fixed seed makes random choices come out the same in each run.
        Random::Seed(7);
        Build();
    }
    ~FlowFixture() override {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the program inside a destructor. The engine member is still alive here, as members are
        // destroyed after this body.
        fs::remove_all(data, ignored);
    }

    // The order matters: Menu() works only once the menu list is filled, and the game controller
    // comes last because it is handed the menus, the level select and both end screens. References
    // are set before the first frame runs.
    void Build() {
        Scene& s = engine.GetScene();
        s.BeginBuild();

        s.CreateObject("Language Manager").AddComponent<Localization::LanguageManager>();

        SceneObject& audio = s.CreateObject("Audio");
        audioController = &audio.AddComponent<AudioController>();
        // The audio controller's sources are picked by position, so the order of this list counts.
        for (int i = 0; i < 4; ++i) {
            auto& channel =
                s.CreateObject("Channel" + std::to_string(i), &audio).AddComponent<AudioChannel>();
            channel.clip = "Audio/click";
            audioController->m_audioSources.emplace_back(channel);
        }

        // Pack 0 and 1 open, 2 and 3 locked, as the tests of the pack ends need.
        SceneObject& levelsObject = s.CreateObject("Levels");
        auto& loader = levelsObject.AddComponent<LevelLoader>();
        // Packs count from 0 in code but from 1 in names and folders: p = 0 loads Levels/Pack1,
        // and p = 2 is the first with the locked flag set.
        for (int p = 0; p < 4; ++p)
            loader.m_packs.push_back(
                {"Pack " + std::to_string(p + 1), "Levels/Pack" + std::to_string(p + 1), p >= 2});
        levelController = &levelsObject.AddComponent<LevelController>();

        gameplayParent = &s.CreateObject("Gameplay Objects");
        SceneObject& gridObject = s.CreateObject("Grid", gameplayParent);
        auto& grid = gridObject.AddComponent<Corvane::Grid>();
        // The grid takes its size from the solver's board, so a cell the solver returns can be
        // tapped here unchanged.
        grid.m_MatrixSize = {LevelBoard::COLUMNS, LevelBoard::ROWS};
        grid.m_Size = {8, 5};
        gridObject.AddComponent<Corvane::GridInput>();
        SceneObject& pipesObject = s.CreateObject("Pipes", gameplayParent);
        pipes = &pipesObject.AddComponent<PipesController>();
        // The catalogue's order is kept, so a piece has the same index in m_pipesInfo as in the
        // catalogue.
        for (const PieceInfo& info : PieceCatalogue::Entries()) {
            PipesController::PipeSection section;
            section.sprite = MakeSprite(info.sprite);
            section.m_connections = info.connections;
            pipes->m_pipesInfo.push_back(section);
        }
        pipes->m_pipesParent = &s.CreateObject("Pieces", &pipesObject);
        pipes->m_PipeScaleMultiplier = 1;
        // Tap gives a turn 2 seconds to end, ten times this duration; a much slower turn would
        // need a longer wait there.
        pipes->m_rotationDuration = 0.2f;
        SceneObject& cactusObject = s.CreateObject("Cactus", gameplayParent);
        cactusObject.AddComponent<SpriteRenderer>();
        cactus = &cactusObject.AddComponent<CactusController>();
        for (int i = 0; i < 4; ++i)
            cactus->m_sprites.push_back(MakeSprite("Sprites/cactus_" + std::to_string(i)));

        SceneObject& flow = s.CreateObject("Flow");
        gameplay = &flow.AddComponent<GameplayController>();
        gameplay->m_levelController = levelController;
        gameplay->m_gameplayParent = gameplayParent;
        menus = &flow.AddComponent<MenuController>();

        SceneObject& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        background = &s.CreateObject("Background", &canvas);
        menus->m_Background = background;
        // Menu() uses the MenuID value as an index, so these names must stand in the order of that
        // enum, with at least MENU_COUNT of them.
        const char* names[] = {"Main", "Pack Select", "Level Select", "Gameplay Menu",
                               "Won",  "Pause",       "Lost",         "Settings"};
        for (int i = 0; i < MenuController::MENU_COUNT; ++i) {
            SceneObject& menu = s.CreateObject(names[i], &canvas);
            // The flag is true for Main, Pack Select and Level Select, and false from Gameplay
            // Menu on.
            menus->m_Menus[static_cast<std::size_t>(i)] = {menu, i <= 2};
        }

        SceneObject& levelMenu = Menu(MenuID::LevelSelect);
        levelSelect = &levelMenu.AddComponent<LevelSelect>();
        levelSelect->m_uiLevelTemplate = LevelEntryTemplate();
        levelSelect->m_holder = &s.CreateObject("Holder", &levelMenu);

        SceneObject& hud = Menu(MenuID::Gameplay);
        movesLabel = &s.CreateObject("Moves", &hud).AddComponent<Text>();
        // The display component sits on the same object as the text it fills.
        movesLabel->Owner().AddComponent<MovesLeftDisplay>();
        levelLabel = &s.CreateObject("Level", &hud).AddComponent<Text>();
        levelLabel->Owner().AddComponent<LevelLabelDisplay>();

        wonScreen = &MakeEndScreen(Menu(MenuID::EndWon), true);
        lostScreen = &MakeEndScreen(Menu(MenuID::EndLost), false);

        game = &flow.AddComponent<GameController>();
        game->m_menuController = menus;
        game->m_gameplayController = gameplay;
        game->m_levelSelect = levelSelect;
        game->m_endScreen = wonScreen;
        game->m_endScreenLost = lostScreen;

        s.EndBuild();
        headless::StepFrames(engine, 1); // first runs: the game controller shows the main menu
    }

    EndScreen& MakeEndScreen(SceneObject& menu, bool withStars) {
        Scene& s = engine.GetScene();
        auto& screen = menu.AddComponent<EndScreen>();
        // The first letter decides the field: "Score" goes to m_scoreDisplay, "Total" to
        // m_totalScore. Renaming either object means changing that test too.
        for (const char* name : {"Score", "Total"}) {
            SceneObject& o = s.CreateObject(name, &menu);
            o.AddComponent<ScoreCountUp>();
            // The text is a child of the count-up's object; CountText later reads it through
            // m_text.
            s.CreateObject("Label", &o).AddComponent<Text>();
            (name[0] == 'S' ? screen.m_scoreDisplay : screen.m_totalScore) =
                o.GetComponent<ScoreCountUp>();
        }
        // Without stars m_scoreStars stays as the component set it, so tests must not reach for
        // stars on the lost screen.
        if (withStars)
            screen.m_scoreStars = &MakeStarRow<UIStarGroupAnimated>(s, menu);
        return screen;
    }

    // The id is not range-checked and the reference is followed directly, so the menu object must
    // still exist.
    SceneObject& Menu(MenuID id) {
        return *menus->m_Menus[static_cast<std::size_t>(id)].reference.Get();
    }
    std::string CountText(EndScreen& screen, bool total = false) {
        return (total ? screen.m_totalScore : screen.m_scoreDisplay)->m_text->text;
    }
    float TimeScale() { return engine.GetTime().TimeScale(); }
    headless::ScriptedAds& Ads() { return headless::Ads(engine); }
    // Both indices count from 0 and are not checked: LevelAt(0, 1) is the second level of the
    // first pack.
    const Level& LevelAt(int pack, int level) {
        return levelController->Packs()[static_cast<std::size_t>(pack)]
            .levels[static_cast<std::size_t>(level)];
    }

    // Steps fixed frames until `done` holds, for at most `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        // The time is turned into a whole number of frames, rounded down. The condition is tested
        // before each step, so no frame passes when it already holds.
        for (int i = 0; i < static_cast<int>(seconds / headless::FRAME_TIME); ++i) {
            if (done())
                return true;
            headless::StepFrames(engine, 1);
        }
        // One more look after the last step, or a condition met on that very frame would count as
        // a failure.
        return done();
    }

    // The taps that solve the level on the board, by the level tool's exact solver.
    std::vector<Vector2Int> SolvingTaps(const Level& level) {
        // Works from the level's stored rows, not from the pieces on the board. An unreadable or
        // unsolvable level fails the test but does not stop it: without a solution the list is
        // empty.
        std::vector<LevelBoard::Problem> problems;
        const LevelBoard board = LevelBoard::FromRows(level.elements, level.rotations, problems);
        EXPECT_TRUE(problems.empty());
        const auto solution = LevelSolver::Solve(board);
        EXPECT_TRUE(solution.has_value());
        return solution ? solution->taps : std::vector<Vector2Int>{};
    }

    // Taps like a player: one tap through the grid input, then wait for the turn to end.
    void Tap(Vector2Int cell) {
        levelController->GridInput()->OnTap.Invoke(cell);
        // Connected pipes end the wait too, so the solving turn need not hand input back. A fatal
        // failure here leaves only Tap, and the caller goes on.
        ASSERT_TRUE(StepUntil([&] { return pipes->InputEnabled() || pipes->PipesConnected(); }, 2))
            << "the turn of " << cell.x << "," << cell.y << " never ended";
    }

    // Solves the current level tap by tap; returns the number of taps.
    int Solve() {
        // The taps start from the level's original rotations, so call this on a freshly started
        // level; after earlier taps they would no longer fit the board.
        const auto taps = SolvingTaps(*levelController->CurrentLevel());
        for (Vector2Int cell : taps)
            Tap(cell);
        return static_cast<int>(taps.size());
    }

    // Solves it and plays on until the level controller reports the win (water, revival).
    int SolveAndWaitForWin() {
        bool won = false;
        // Subscribing before the first tap means the win cannot slip by unheard.
        levelController->OnLevelWon.Subscribe([&won] { won = true; });
        const int taps = Solve();
        EXPECT_TRUE(pipes->PipesConnected());
        EXPECT_TRUE(StepUntil([&] { return won; }, 10)) << "the level was never won";
        return taps;
    }

    // Starts a level the way the level grid does: populate, then select the entry.
    void StartFromGrid(int pack, int level) {
        levelSelect->Populate(pack);
        // The entry is taken from the pool by level index, so Populate must have filled the pool
        // first.
        levelSelect->m_levelPool[static_cast<std::size_t>(level)]->Select();
    }

    fs::path data;
    Engine engine;
    // Build sets the pointers from here on. They refer to objects in the engine's scene and own
    // nothing, so they are good only as long as those objects live.
    AudioController* audioController = nullptr;
    LevelController* levelController = nullptr;
    SceneObject* gameplayParent = nullptr;
    PipesController* pipes = nullptr;
    CactusController* cactus = nullptr;
    GameplayController* gameplay = nullptr;
    MenuController* menus = nullptr;
    SceneObject* background = nullptr;
    LevelSelect* levelSelect = nullptr;
    Text* movesLabel = nullptr;
    Text* levelLabel = nullptr;
    EndScreen* wonScreen = nullptr;
    EndScreen* lostScreen = nullptr;
    GameController* game = nullptr;
};

} // namespace flowtest
