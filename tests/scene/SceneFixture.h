#pragma once
// The game scene as shipped, built from the real content on a headless engine over a
// throw-away data folder, with a few ways in for the tests: its components, its buttons by
// name, and wins and losses reported the way the cactus and the board report them.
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

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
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
    // The cactus's report of a revived cactus, then the second before the result screen.
    void WinAndWaitForTheResult() {
        The<LevelController>().OnLevelWon.Invoke();
        headless::StepSeconds(engine, 1.1f);
    }

    // The first level of the first pack, solved by its two taps; the water then runs.
    void SolveTheFirstLevel() {
        StartLevel(0, 0);
        for (Vector2Int cell : {Vector2Int{1, 0}, Vector2Int{4, 2}}) {
            The<Corvane::GridInput>().OnTap.Invoke(cell);
            headless::StepSeconds(engine, 0.4f);
        }
        ASSERT_TRUE(The<PipesController>().PipesConnected());
    }

    fs::path data;
    LogCapture log; // made before the engine, so it sees the whole start-up
    Engine engine;
};

} // namespace scenetest
