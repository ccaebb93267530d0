// The object-model semantics the game relies on, on the object model alone: no backend, so the
// frames are stepped by hand.
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace platform;

namespace {

// Where every Recorder writes its calls. It is null until SetUp points it at the fixture's own
// vector, so a Recorder may only speak inside an ObjectModel test.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Component {
public:
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Say(const std::string& what) { g_calls->push_back(tag + "." + what); }

protected:
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

class Worker : public Component {
public:
    int steps = 0;
    bool finished = false;
    // Counts before it waits, so the first step is taken in the frame that starts the task and
    // each later one when a frame resumes it. `finished` is set on the resume after the last step,
    // not together with it.
    Task CountFrames(int n) {
        for (int i = 0; i < n; ++i) {
            ++steps;
            co_await NextFrame{};
        }
        finished = true;
    }
    Task WaitScaled(float s) {
        co_await WaitSeconds{s};
        finished = true;
    }
    Task WaitReal(float s) {
        co_await WaitUnscaledSeconds{s};
        finished = true;
    }
    Task Throws() {
        // This part runs inside StartTask. The throw comes after the wait, so it leaves from a
        // resume by the engine and not through the caller of StartTask.
        ++steps;
        co_await NextFrame{};
        throw std::runtime_error("task blew up");
    }
};

class Thrower : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Only the first update throws, so a count above 1 proves that the component was still
        // called afterwards.
        if (++updates == 1)
            throw std::runtime_error("update blew up");
    }
};

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    static constexpr float FRAME_TIME = 1.0f / 60.0f;
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(FRAME_TIME);
    }
    // Whole frames until `seconds` have passed.
    void Seconds(float seconds) {
        // Taking off 1e-4 keeps a rounding error from adding a frame: a quotient just above 30 for
        // 0.5 s still gives 30 frames. A real remainder rounds up, so 0.12 s is 7.2 frames and
        // steps 8.
        Frames(static_cast<int>(std::ceil(seconds / FRAME_TIME - 1e-4f)));
    }
    Scene& scene() { return engine.GetScene(); }

    // Declared before the engine and so destroyed after it: a Recorder that speaks while the
    // engine goes down still has a vector to write to.
    std::vector<std::string> calls;
    Engine engine;
};

TEST_F(ObjectModel, LifecycleRunsInOrderAndStartComesBeforeTheFirstUpdate) {
    scene().BeginBuild();
    auto& a = scene().CreateObject("a");
    a.AddComponent<Recorder>("a");
    auto& b = scene().CreateObject("b", &a);
    b.AddComponent<Recorder>("b");
    EXPECT_TRUE(calls.empty()) << "nothing wakes while the scene is being built";
    scene().EndBuild();
    Frames(1);
    // Awake and OnEnable run as a pair for each component, parent before child. Start, Update and
    // LateUpdate are each a full pass over the components before the next pass begins.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                               "a.Start", "b.Start", "a.Update", "b.Update",
                                               "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(ObjectModel, ComponentsMadeDuringAFrameGetTheirFrameCallsFromTheNextFrame) {
    auto& host = scene().CreateObject("host");
    // Adds a component from inside a running Update. `done` limits it to one, or the second frame
    // would add another and its calls would mix with those being checked.
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            if (done)
                return;
            done = true;
            Owner().GetScene().CreateObject("late").AddComponent<Recorder>("late");
        }
    };
    host.AddComponent<Spawner>();
    Frames(1);
    // The new component wakes at once, inside AddComponent, yet even the LateUpdate pass that
    // comes later in the same frame leaves it out.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(ObjectModel, DeactivatingAParentDisablesChildrenAndStopsTheirTasks) {
    auto& parent = scene().CreateObject("parent");
    auto& child = scene().CreateObject("child", &parent);
    auto& worker = child.AddComponent<Worker>();
    child.AddComponent<Recorder>("c");
    worker.StartTask(worker.CountFrames(100), "count");
    EXPECT_EQ(worker.steps, 1) << "the first step runs inside StartTask";
    Frames(2);
    EXPECT_EQ(worker.steps, 3);
    // Only the parent is switched off, but the child counts as inactive too. Its task is dropped
    // rather than left waiting, which is why the count stays at 3 over three more frames.
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(worker.IsTaskRunning("count"));
    Frames(3);
    EXPECT_EQ(worker.steps, 3);
    EXPECT_EQ(calls.back(), "c.OnDisable");
    parent.SetActive(true);
    EXPECT_EQ(calls.back(), "c.OnEnable");
}

TEST_F(ObjectModel, ScaledWaitsStandStillAtTimeScaleZeroAndUnscaledOnesDoNot) {
    auto& obj = scene().CreateObject("o");
    auto& scaled = obj.AddComponent<Worker>();
    auto& real = obj.AddComponent<Worker>();
    // Set before the tasks start, so the scaled wait sees no time pass from its very beginning.
    engine.GetTime().SetTimeScale(0);
    scaled.StartTask(scaled.WaitScaled(0.2f));
    real.StartTask(real.WaitReal(0.2f));
    Seconds(0.5f);
    EXPECT_FALSE(scaled.finished);
    EXPECT_TRUE(real.finished);
    engine.GetTime().SetTimeScale(1);
    // Six frames bring the scaled clock to 0.1 s. The 0.12 s below adds eight more, so 14 frames
    // or about 0.233 s have passed when the 0.2 s wait is checked again.
    Seconds(0.1f);
    EXPECT_FALSE(scaled.finished) << "fires after 0.2 s, not after 0.1 s";
    Seconds(0.12f);
    EXPECT_TRUE(scaled.finished);
}

TEST_F(ObjectModel, DestructionHappensAtTheEndOfTheFrameAndReferencesReadAsGone) {
    auto& obj = scene().CreateObject("doomed");
    auto& rec = obj.AddComponent<Recorder>("d");
    Ref<Recorder> ref(rec);
    Frames(1);
    // Destroy only marks the object. The reference still reads as present, while searches skip the
    // object from this moment on.
    scene().Destroy(obj);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_EQ(scene().FindFirst<Recorder>(), nullptr) << "but no longer found";
    calls.clear();
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // Going through a dead reference throws instead of reaching into a destroyed component; Get is
    // the way to ask without an exception.
    EXPECT_THROW(ref->Say("x"), std::logic_error);
    // A marked object still gets its Update and LateUpdate in its last frame, and only then is
    // disabled and destroyed. Start is absent because the frame before Destroy already ran it.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
}

TEST_F(ObjectModel, AnExceptionEndsOnlyThatCallAndTheNextFrameRunsNormally) {
    LogCapture log;
    auto& obj = scene().CreateObject("o");
    auto& thrower = obj.AddComponent<Thrower>();
    auto& worker = obj.AddComponent<Worker>();
    worker.StartTask(worker.Throws(), "throws");
    // The update and the task both throw within these frames, on the same object. Each error ends
    // up in the log, and Step itself returns normally.
    Frames(3);
    EXPECT_EQ(thrower.updates, 3);
    EXPECT_TRUE(log.Contains("error: update blew up"));
    EXPECT_TRUE(log.Contains("error: task blew up"));
    EXPECT_FALSE(worker.IsTaskRunning("throws"));
}

TEST_F(ObjectModel, CallbackListsInvokeASnapshotAndSkipDestroyedOwners) {
    Event<int> event;
    std::vector<std::string> seen;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // invoked. By then the second Subscribe has stored the real id.
    Event<int>::Id second = 0;
    event.Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);
        event.Subscribe([&](int) { seen.push_back("added"); });
    });
    second = event.Subscribe([&](int v) { seen.push_back("second " + std::to_string(v)); });
    // The first listener removes the second and adds a third during this call. Both changes miss
    // the round in progress: the second still runs and the added one does not.
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 1"}));

    auto& obj = scene().CreateObject("listener");
    auto& owner = obj.AddComponent<Recorder>("l");
    Event<> owned;
    int ran = 0;
    // Passing the owner ties the callback to that component's life. No Unsubscribe is needed: once
    // the owner is destroyed the callback is skipped and no longer counts as a listener.
    owned.Subscribe(owner, [&] { ++ran; });
    scene().Destroy(obj);
    // The owner is only gone after a frame has ended, so the invoke has to wait for this step.
    Frames(1);
    owned.Invoke();
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(owned.HasListeners());
}

TEST_F(ObjectModel, DelayedCallsFireAfterTheirTimeUnlessCancelled) {
    auto& obj = scene().CreateObject("o");
    auto& worker = obj.AddComponent<Worker>();
    int fired = 0;
    worker.Invoke([&] { ++fired; }, 0.2f, "ping");
    Seconds(0.05f);
    EXPECT_EQ(fired, 0) << "not after 0.05 s";
    // Three frames have passed and these are twelve more, so the check comes at 0.25 s, past the
    // 0.2 s delay.
    Seconds(0.2f);
    EXPECT_EQ(fired, 1) << "after 0.2 s";
    // The name is free to use again once the first call has fired. Cancelling before a frame
    // passes leaves the count at 1, even after 30 more frames.
    worker.Invoke([&] { ++fired; }, 0.2f, "ping");
    worker.CancelInvoke("ping");
    Seconds(0.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(ObjectModel, TemplatesBuildInactiveThenWakeWithTheirNameKept) {
    struct Link : Component {
        Ref<SceneObject> target;
        bool sawTarget = false;
        // The builder sets `target` after AddComponent has returned. Seeing it here proves that
        // Awake was held back until the builder was done.
        void Awake() override { sawTarget = static_cast<bool>(target); }
    };
    Template tmpl{"Popup", [](SceneObject& root) {
                      auto& child = root.GetScene().CreateObject("Child", &root);
                      root.AddComponent<Link>().target = &child;
                      // The template's own name wins: the clone is still called Popup after the
                      // builder has renamed its root.
                      root.SetName("renamed by the builder");
                  }};
    auto& clone = scene().Instantiate(tmpl);
    EXPECT_EQ(clone.Name(), "Popup");
    ASSERT_NE(clone.GetComponent<Link>(), nullptr);
    EXPECT_TRUE(clone.GetComponent<Link>()->sawTarget);
}

TEST_F(ObjectModel, WorldPlacementFollowsParentsAndSurvivesReparenting) {
    auto& parent = scene().CreateObject("p");
    parent.SetLocalPosition({2, 1, 0});
    parent.SetLocalScale({2, 2, 2});
    parent.SetLocalRotation(Rotation::FromEulerZ(90));
    auto& child = scene().CreateObject("c", &parent);
    child.SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then offset: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to
    // (0, 2, 0), and moves by (2, 1, 0) to (2, 3, 0).
    const Vector3 world = child.Position();
    EXPECT_NEAR(world.x, 2, 1e-5);
    EXPECT_NEAR(world.y, 3, 1e-5);
    EXPECT_NEAR(child.EulerZ(), 90, 1e-3);
    // The second argument keeps the world placement. Without a parent to supply them, the height
    // of 3 and the scale of 2 must now come from the child's own local values.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.Position().y, 3, 1e-5);
    EXPECT_NEAR(child.LossyScale().x, 2, 1e-5);
    child.SetRotation(Rotation::FromEulerZ(-30));
    EXPECT_NEAR(child.EulerZ(), 330, 1e-3) << "Euler z reads in [0, 360)";
}

} // namespace
