// Scene loads through the engine's loader: at once, or at the end of the frame that asked.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr float FRAME_TIME = 1.0f / 60.0f;

// Asks for scene 1 in its first Update and notes what its own frame still sees afterwards.
class Requester : public Component {
public:
    // Has to be set before the first LateUpdate, which uses it without a null check. The builder
    // does so right after adding the component.
    std::vector<std::string>* seen = nullptr;

protected:
    // Load only records the request here. The scene change waits for the end of the frame, and it
    // removes this component, so there is no second request.
    void Update() override { GetEngine().GetSceneLoader().Load(1); }
    void LateUpdate() override {
        const Scene& scene = Owner().GetScene();
        seen->push_back("late update in scene " +
                        std::to_string(GetEngine().GetSceneLoader().LoadedIndex()) +
                        (scene.FindObject("second") ? " beside second" : ""));
    }
};

class SceneLoading : public ::testing::Test {
protected:
    SceneLoading() {
        // A builder's position in the list is its scene index, so 0 and 1 exist while -1 and 2 do
        // not.
        engine.GetSceneLoader().SetBuilders({
            [this](Scene& scene) {
                scene.CreateObject("first").AddComponent<Requester>().seen = &seen;
            },
            [](Scene& scene) { scene.CreateObject("second"); },
        });
        // No frame is running, so scene 0 is in place when this returns. "kept" is made afterwards
        // and marked to outlive the next load.
        engine.GetSceneLoader().LoadNow(0);
        scene().KeepAcrossLoads(scene().CreateObject("kept"));
    }
    Scene& scene() { return engine.GetScene(); }
    SceneLoader& loader() { return engine.GetSceneLoader(); }

    Engine engine;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(SceneLoading, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    engine.Step(FRAME_TIME);
    // The single entry also shows that the requester got no further frame.
    EXPECT_EQ(seen, std::vector<std::string>{"late update in scene 0"})
        << "the frame that asked finishes in the old scene";
    EXPECT_EQ(loader().LoadedIndex(), 1);
    EXPECT_EQ(scene().FindObject("first"), nullptr);
    EXPECT_NE(scene().FindObject("second"), nullptr);
    EXPECT_NE(scene().FindObject("kept"), nullptr) << "kept across loads";
}

TEST_F(SceneLoading, AMissingSceneIsRefusedWhenAskedForAndNothingChanges) {
    struct Case {
        int index;
        bool now;
    };
    // Load is tried as well as LoadNow, because it must refuse a bad index during the call and not
    // later, at the end of a frame.
    for (const Case c : {Case{2, true}, Case{-1, true}, Case{2, false}, Case{-1, false}}) {
        try {
            c.now ? loader().LoadNow(c.index) : loader().Load(c.index);
            ADD_FAILURE() << "no error for scene " << c.index;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), "No scene with index " + std::to_string(c.index));
        }
        // The index is checked before anything is unloaded, so scene 0 is still complete after
        // each refusal.
        EXPECT_EQ(loader().LoadedIndex(), 0);
        EXPECT_NE(scene().FindObject("first"), nullptr);
    }
}

TEST_F(SceneLoading, ABuilderThatFailsIsLoggedAndWhatItBuiltWakesUp) {
    struct Woken : Component {
        bool awake = false;
        void Awake() override { awake = true; }
    };
    Woken* woken = nullptr;
    // Replaces the whole list, so index 0 now means this failing builder.
    loader().SetBuilders({[&](Scene& scene) {
        // Stored before the throw, so that the half-built object can be inspected after the load.
        woken = &scene.CreateObject("half").AddComponent<Woken>();
        throw std::runtime_error("builder blew up");
    }});
    LogCapture log;
    // The exception does not come out of LoadNow. Building is still brought to an end, and that is
    // what lets the finished part wake.
    loader().LoadNow(0);
    EXPECT_TRUE(log.Contains("error: builder blew up"));
    EXPECT_FALSE(scene().Building());
    ASSERT_NE(woken, nullptr);
    EXPECT_TRUE(woken->awake);
    EXPECT_EQ(scene().FindObject("first"), nullptr) << "the old scene was unloaded";
}
