#pragma once
// The game scene as shipped, built by GameScene::Build from the real content on a headless
// engine over a throw-away data folder, with a few ways in for the tests: its components by
// type or by the object names docs/scene.md gives them, its buttons by name, wins and losses
// reported the way the cactus and the board report them, and the board solved tap by tap with
// the level tool's solver. The scene tests and the flow tests share it, so what they drive is
// the scene the game runs.
#include "board/GridInput.h"
#include "board/PipesController.h"
#include "flow/GameController.h"
#include "flow/MenuController.h"
#include "levels/LevelController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "support/SolvingTaps.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace scenetest {

namespace fs = std::filesystem;
using namespace platform;
using MenuID = MenuController::MenuID;

inline fs::path FreshDataFolder() {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() / ("saguaro-scene-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(counter++));
    fs::remove_all(dir);
    return dir;
}

class SceneFixture : public ::testing::Test {
protected:
    // `language` is the device's, as a BCP 47 tag; `screen` the window's size in pixels.
    explicit SceneFixture(const std::string& language = "en-US", Vector2Int screen = {1600, 900})
        : data(FreshDataFolder()) {
        headless::Options options;
        options.language = language;
        options.screen = screen;
        options.content = SAGUARO_CONTENT_DIR;
        options.dataDir = data;
        headless::Install(engine, options);
        Random::Seed(7); // the same spray and the same endless seeds in every run
        GameScene::Register(engine);
        engine.GetSceneLoader().LoadNow(0);
        headless::StepFrames(engine, 2);
    }
    ~SceneFixture() override {
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }

    template <class T> T& The() {
        T* found = engine.GetScene().FindFirst<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    template <class T> std::vector<T*> All() {
        std::vector<T*> found;
        for (Component* c : engine.GetScene().AllComponents())
            if (auto* typed = dynamic_cast<T*>(c))
                found.push_back(typed);
        return found;
    }

    // The object at a path of names from a root, as docs/scene.md writes them
    // ("MenuCanvas/GameplayMenu/MovesLabel"). A renamed or moved object fails the test with
    // the path it was looked for at.
    SceneObject& Object(std::string_view path) {
        SceneObject* found = nullptr;
        std::string_view rest = path;
        while (!rest.empty()) {
            const std::string_view name = rest.substr(0, rest.find('/'));
            rest.remove_prefix(std::min(rest.size(), name.size() + 1));
            if (found == nullptr) {
                for (const auto& root : engine.GetScene().Roots())
                    if (root->Name() == name && !root->DestroyPending()) {
                        found = root.get();
                        break;
                    }
            } else {
                found = found->FindChild(name);
            }
            if (found == nullptr)
                throw std::runtime_error("no object at " + std::string(path));
        }
        if (found == nullptr)
            throw std::runtime_error("an empty path");
        return *found;
    }
    template <class T> T& At(std::string_view path) {
        T* component = Object(path).GetComponent<T>();
        if (component == nullptr)
            throw std::runtime_error("the object at " + std::string(path) +
                                     " lacks the component looked for");
        return *component;
    }

    // The first button whose object has this name and is shown now, in scene order.
    Button* ShownButton(const std::string& name) {
        for (Button* button : All<Button>())
            if (button->Owner().Name() == name && button->Owner().ActiveInHierarchy())
                return button;
        return nullptr;
    }
    // Presses it as a tap would (a button that cannot be pressed does nothing), then lets a
    // frame pass.
    void Press(const std::string& name) {
        Button* button = ShownButton(name);
        ASSERT_NE(button, nullptr) << "no " << name << " shown";
        if (button->interactable)
            button->Click();
        headless::StepFrames(engine, 1);
    }

    MenuID Menu() { return The<MenuController>().CurrentMenu(); }
    float TimeScale() { return engine.GetTime().TimeScale(); }
    void StartLevel(int pack, int level) { The<GameController>().StartLevel(pack, level); }
    // The level solved for real (the win is recorded then), the cactus's report of a revived
    // cactus without waiting for the water, then the second before the result screen.
    void WinAndWaitForTheResult() {
        if (!The<PipesController>().PipesConnected())
            Solve();
        The<LevelController>().OnLevelWon.Invoke();
        headless::StepSeconds(engine, 1.1f);
    }

    // Steps fixed frames until `done` holds, for at most `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / headless::FRAME_TIME); ++i) {
            if (done())
                return true;
            headless::StepFrames(engine, 1);
        }
        return done();
    }

    // Taps like a player: one tap through the grid input, then wait for the turn to end.
    void Tap(Vector2Int cell) {
        The<Corvane::GridInput>().OnTap.Invoke(cell);
        const PipesController& board = The<PipesController>();
        ASSERT_TRUE(StepUntil([&] { return board.InputEnabled() || board.PipesConnected(); }, 2))
            << "the turn of " << cell.x << "," << cell.y << " never ended";
    }

    // Solves the level being played tap by tap; returns the number of taps.
    int Solve() {
        const auto taps = testsupport::SolvingTaps(*The<LevelController>().CurrentLevel());
        for (Vector2Int cell : taps)
            Tap(cell);
        return static_cast<int>(taps.size());
    }

    // Solves it and plays on until the level controller reports the win (water, revival).
    int SolveAndWaitForWin() {
        bool won = false;
        LevelController& levels = The<LevelController>();
        const auto listener = levels.OnLevelWon.Subscribe([&won] { won = true; });
        const int taps = Solve();
        EXPECT_TRUE(The<PipesController>().PipesConnected());
        EXPECT_TRUE(StepUntil([&] { return won; }, 10)) << "the level was never won";
        levels.OnLevelWon.Unsubscribe(listener); // `won` goes with this call
        return taps;
    }

    // The first level of the first pack, solved; the water then runs.
    void SolveTheFirstLevel() {
        StartLevel(0, 0);
        Solve();
        ASSERT_TRUE(The<PipesController>().PipesConnected());
    }

    fs::path data;
    LogCapture log; // made before the engine, so it sees the whole start-up
    Engine engine;
};

} // namespace scenetest
