// The tweens and helpers of Utils, and the screen-fitting and small behaviours.
#include "platform/AnimationPlayer.h"
#include "platform/Camera.h"
#include "platform/Mesh.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/AnimatorStartDelay.h"
#include "presentation/BackgroundScaler.h"
#include "presentation/CameraAspectFitter.h"
#include "presentation/DestroyAfterSeconds.h"
#include "presentation/FollowTarget.h"
#include "presentation/HorizontalTextureScroll.h"
#include "presentation/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace platform;

namespace {

// An empty component that gives the tweens an owner for their tasks; RunningTaskCount on it later
// tells whether they have ended.
class Runner : public Component {};

class Presentation : public ::testing::Test {
protected:
    // The default screen is 16:9, which the camera and pointer tests count on; ScreenFitting
    // passes the screen of its case instead.
    explicit Presentation(Vector2Int screen = {1600, 900}) {
        headless::Options options;
        options.screen = screen;
        headless::Install(engine, options);
        runner = &scene().CreateObject("Runner").AddComponent<Runner>();
        target = &scene().CreateObject("Target");
    }
    Scene& scene() { return engine.GetScene(); }
    void Frames(int n) { headless::StepFrames(engine, n); }
    // Builds an object with components, waking them once everything is in place.
    SceneObject& Build(const std::string& name, const std::function<void(SceneObject&)>& fill) {
        // Components added between BeginBuild and EndBuild wake only at EndBuild, so fill can set
        // their fields first and they never start on default values.
        scene().BeginBuild();
        SceneObject& o = scene().CreateObject(name);
        fill(o);
        scene().EndBuild();
        return o;
    }
    // A camera with a fitter: view size 5 at 4:3 and narrower, 4 at 16:9 and wider.
    Camera* FittedCamera() {
        // Build runs the lambda before it returns, so the pointer is set by the time it is handed
        // back.
        Camera* camera = nullptr;
        Build("Camera", [&](SceneObject& o) {
            camera = &o.AddComponent<Camera>();
            auto& fitter = o.AddComponent<CameraAspectFitter>();
            fitter.camera = camera;
            fitter.StandardSize = 5;
            fitter.UltraWideSize = 4;
        });
        return camera;
    }

    // Owns the scene. The two pointers below refer to objects in it and own nothing.
    Engine engine;
    Runner* runner = nullptr;
    SceneObject* target = nullptr;
};

TEST_F(Presentation, RotationTweenSnapsAndCallsBackTheFrameAfterTimeIsUp) {
    int calls = 0;
    TransformEvent done;
    done.Subscribe([&](SceneObject& o) {
        ++calls;
        EXPECT_EQ(&o, target);
    });
    Utils::SmoothTransformRotate(*runner, *target, Rotation::Identity(), Rotation::FromEulerZ(90),
                                 0.1f, nullptr, done);
    // Linear without a curve; the first step already advanced by one frame.
    EXPECT_NEAR(target->EulerZ(), 0.0f, 0.01f);
    Frames(2);
    // A third of the time, a third of the way (normalised interpolation bends it a little).
    EXPECT_NEAR(target->EulerZ(), 30.0f, 1.0f);
    // Five frames in all, about 0.083 s of the 0.1 s at 60 frames a second, so the callback is not
    // due yet.
    Frames(3);
    EXPECT_EQ(calls, 0);
    // The timer passes the duration in the sixth or seventh step (float sums); the callback
    // comes a step later.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(target->EulerZ(), 90.0f, 1e-3f);
}

TEST_F(Presentation, TweensWithoutTimeEndInsideTheCall) {
    int calls = 0;
    TransformEvent done;
    done.Subscribe([&](SceneObject&) { ++calls; });
    // No frame is stepped in this test, so both the end rotation and the callback must come from
    // within the call itself.
    Utils::SmoothTransformRotate(*runner, *target, Rotation::Identity(), Rotation::FromEulerZ(45),
                                 0, nullptr, done);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(target->EulerZ(), 45.0f, 1e-3f);
    // A negative duration counts as no time too. The callback still comes, raising the shared
    // counter to 2, but the object is left at the start position, so a caller cannot rely on such
    // a move to reach its end.
    Utils::SmoothTransoformMove(*runner, *target, {0, 0, 0}, {1, 0, 0}, -1, nullptr, done);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(target->Position(), (Vector3{0, 0, 0})) << "the move tween does not snap";
}

TEST_F(Presentation, OvershootingCurveIsClampedAtTheEnds) {
    // The curve's values go from -0.5 up to 1.5 and back to 1. Over a move of 2 units that would
    // reach x = -1 and x = 3 without the clamp; with it, x stays within 0 and 2.
    const Curve overshoot({{0, -0.5f, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    // Both start on the wrong side of the expected result, so the loop has to see x reach 2 and 0
    // for the checks to hold.
    float maxX = -1, minX = 1;
    Utils::SmoothTransoformMove(*runner, *target, {0, 0, 0}, {2, 0, 0}, 0.5f, &overshoot);
    // Reads the position before stepping, to catch the one set inside the call, where the curve is
    // below zero. Forty frames, about 0.67 s, outlast the 0.5 s move.
    for (int i = 0; i < 40; ++i) {
        maxX = std::max(maxX, target->Position().x);
        minX = std::min(minX, target->Position().x);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(maxX, 2.0f);
    EXPECT_FLOAT_EQ(minX, 0.0f);
}

TEST_F(Presentation, TweensOfADestroyedTargetEndWithoutCallback) {
    int calls = 0;
    TransformEvent done;
    done.Subscribe([&](SceneObject&) { ++calls; });
    SceneObject& turned = scene().CreateObject("Turned");
    SceneObject& moved = scene().CreateObject("Moved");
    Utils::SmoothTransformRotate(*runner, turned, Rotation::Identity(), Rotation::FromEulerZ(90),
                                 0.2f, nullptr, done);
    Utils::SmoothTransoformMove(*runner, moved, {0, 0, 0}, {1, 0, 0}, 0.2f, nullptr, done);
    // About 0.05 s of 0.2 s, so both tweens are under way when their objects go.
    Frames(3);
    scene().Destroy(turned);
    scene().Destroy(moved);
    Frames(30);
    EXPECT_EQ(calls, 0);
    // The runner outlives both objects, so a count of 0 shows that the tasks ended themselves
    // rather than waiting on a lost target.
    EXPECT_EQ(runner->RunningTaskCount(), 0);
}

TEST_F(Presentation, TweensStandStillAtTimeScaleZero) {
    Utils::SmoothTransoformMove(*runner, *target, {0, 0, 0}, {1, 0, 0}, 0.5f);
    Frames(3);
    const float x = target->Position().x;
    engine.GetTime().SetTimeScale(0);
    // A full second of frames, twice what the move would need at normal speed.
    Frames(60);
    EXPECT_FLOAT_EQ(target->Position().x, x);
}

TEST_F(Presentation, SmallHelpers) {
    // The angle is in radians from the x axis: a quarter turn at radius 3 around (1, 2) gives (1 +
    // 0, 2 + 3) = (1, 5). The tolerance covers the rounding of pi.
    const Vector3 p = Utils::GetPositionOnCircle({1, 2}, static_cast<float>(M_PI) / 2, 3);
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 5, 1e-5f);
    EXPECT_EQ(p.z, 0);

    EXPECT_EQ(Utils::RandomString(0), "");
    EXPECT_EQ(Utils::RandomString(-2), "");
    Random::Seed(7);
    // The argument counts numbers, not characters. Each is 0 to 255 written without padding, so
    // one gives 1 to 3 digits and five give 5 to 15. The fixed seed makes every run draw the same
    // ones.
    for (int i = 0; i < 200; ++i) {
        const std::string one = Utils::RandomString(1);
        ASSERT_GE(one.size(), 1u);
        ASSERT_LE(one.size(), 3u);
        ASSERT_LE(std::stoi(one), 255);
        const std::string five = Utils::RandomString(5);
        ASSERT_GE(five.size(), 5u);
        ASSERT_LE(five.size(), 15u);
        ASSERT_EQ(five.find_first_not_of("0123456789"), std::string::npos);
    }

    EXPECT_FLOAT_EQ(Utils::ScreenScaleMultiplier(), std::sqrt(2.0f));

    // Children stay, and count, until the end of the frame.
    SceneObject& parent = scene().CreateObject("Parent");
    // Clearing an object that has no children is allowed and changes nothing.
    Utils::ClearChildren(parent);
    scene().CreateObject("A", &parent).SetLocalPosition({1, 0, 0});
    scene().CreateObject("B", &parent).SetLocalPosition({3, 2, 0});
    // The point midway between (1, 0) and (3, 2). An object without children, as on the next line,
    // gives its own position.
    EXPECT_EQ(Utils::GetCenter(parent), (Vector3{2, 1, 0}));
    EXPECT_EQ(Utils::GetCenter(*target), target->Position());
    Utils::ClearChildren(parent);
    EXPECT_EQ(parent.ChildCount(), 2u);
    Frames(1);
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST_F(Presentation, PointerOverInterfaceNeedsAnElementUnderIt) {
    EXPECT_FALSE(Utils::IsPointerOverUIObject()) << "no event system: nothing is in the way";
    Build("Canvas", [&](SceneObject& canvas) {
        canvas.AddComponent<Canvas>();
        scene().CreateObject("EventSystem", &canvas).AddComponent<EventSystem>();
        SceneObject& button = scene().CreateObject("Pause", &canvas);
        auto& rect = button.AddComponent<RectTransform>();
        rect.sizeDelta = {200, 200};
        button.AddComponent<Image>();
    });
    Frames(1);
    Input& in = engine.GetInput();
    // The middle of the 1600 x 900 screen, where the 200 x 200 button sits; (100, 100) below is
    // far outside it.
    in.pointerPosition = {800, 450};
    EXPECT_TRUE(Utils::IsPointerOverUIObject());
    in.pointerPosition = {100, 100};
    EXPECT_FALSE(Utils::IsPointerOverUIObject());
}

// ---------------------------------------------------------------------------------------------
// Screen fitting

struct AspectCase {
    Vector2Int screen;
    // Between 4:3 and 16:9 the size runs linearly with the aspect. For 3:2 that is (1.5 - 1.333) /
    // (1.778 - 1.333) = 0.375 of the way from 5 to 4, so 4.625.
    float viewSize;   // Standard 5, UltraWide 4
    // The screen's aspect divided by the reference aspect: 1200 x 800 gives 1.5 / 1.778 = 0.84375.
    // The scaler's own scale is multiplied by it.
    float background; // reference 1600 x 900, scale 2
};

class ScreenFitting : public Presentation, public ::testing::WithParamInterface<AspectCase> {
protected:
    // GoogleTest sets the parameter before it creates the fixture, so the engine starts on the
    // case's screen and is not resized later.
    ScreenFitting() : Presentation(GetParam().screen) {}
};

TEST_P(ScreenFitting, CameraAndBackgroundFollowTheAspect) {
    Camera* camera = FittedCamera();
    SceneObject& background = Build("Background", [](SceneObject& o) {
        auto& scaler = o.AddComponent<BackgroundScaler>();
        scaler.referenceResolution = {1600, 900};
        scaler.scale = {2, 2, 1};
    });
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, GetParam().viewSize, 1e-4f);
    EXPECT_NEAR(background.LocalScale().x, 2 * GetParam().background, 1e-4f);
    // The z scale starts at 1 rather than 2, so this shows the factor applied to z as well, not
    // only to the plane of the screen.
    EXPECT_NEAR(background.LocalScale().z, GetParam().background, 1e-4f);
}

// Portrait and 3200 x 900 lie outside the camera's range and hold its size at 5 and 4, while the
// background factor has no limits and goes on to 0.316 and 2.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitting,
                         ::testing::Values(AspectCase{{1600, 900}, 4, 1},             // 16:9
                                           AspectCase{{2400, 1200}, 4, 1.125f},       // 2:1 phone
                                           AspectCase{{1200, 800}, 4.625f, 0.84375f}, // 3:2
                                           AspectCase{{1024, 768}, 5, 0.75f},         // 4:3
                                           AspectCase{{900, 1600}, 5, 0.31640625f},   // portrait
                                           AspectCase{{3200, 900}, 4, 2}));

TEST_F(Presentation, TheCameraIsFittedAgainWhenTheScreenChangesShape) {
    Camera* camera = FittedCamera();
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 4, 1e-4f);
    headless::Video(engine).SetScreenSize({1024, 768}); // the window made 4:3
    // The fitter takes up the new shape when a frame runs, not inside SetScreenSize.
    Frames(1);
    EXPECT_NEAR(camera->orthographicSize, 5, 1e-4f);
    camera->orthographicSize = 7; // a steady screen leaves the camera alone
    Frames(2);
    EXPECT_NEAR(camera->orthographicSize, 7, 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// Small behaviours

TEST_F(Presentation, TextureScrollsWithTheTargetsHorizontalTravel) {
    // Placed before the scroll is built, because travel is measured from where the target stood at
    // that time, not from x = 0.
    target->SetPosition({1, 5, 0});
    MeshRenderer* renderer = nullptr;
    HorizontalTextureScroll* scroll = nullptr;
    Build("Sand", [&](SceneObject& o) {
        SceneObject& child = scene().CreateObject("Mesh", &o);
        // The renderer sits on a child, so the scroll has to look below its own object to find the
        // material.
        renderer = &child.AddComponent<MeshRenderer>();
        scroll = &o.AddComponent<HorizontalTextureScroll>();
        scroll->target = target;
        scroll->speed = 0.5f;
    });
    target->SetPosition({4, -3, 0});
    Frames(1);
    // Offset is the plain travel, 4 - 1 = 3, with the change in y ignored. The material gets it
    // times the speed: 3 x 0.5 = 1.5.
    EXPECT_EQ(scroll->Offset(), (Vector2{3, 0}));
    EXPECT_EQ(renderer->GetMaterial().textureOffset, (Vector2{1.5f, 0}));
}

TEST_F(Presentation, AnimatorStartsAfterItsDelay) {
    AnimationPlayer* now = nullptr;
    AnimationPlayer* later = nullptr;
    Build("Now", [&](SceneObject& o) {
        now = &o.AddComponent<AnimationPlayer>();
        // With no delay the player is already running when Build returns; no frame is stepped
        // before the check.
        o.AddComponent<AnimatorStartDelay>().limits = {0, 0};
    });
    Build("Later", [&](SceneObject& o) {
        // The player is on a child here, and on the delay's own object above; both places must
        // work.
        later = &scene().CreateObject("Palm", &o).AddComponent<AnimationPlayer>();
        // Equal limits leave 0.5 s as the only delay. The checks close in on it from both sides,
        // at 0.45 s and 0.55 s.
        o.AddComponent<AnimatorStartDelay>().limits = {0.5f, 0.5f};
    });
    EXPECT_TRUE(now->Enabled());
    EXPECT_FALSE(later->Enabled());
    headless::StepSeconds(engine, 0.45f);
    EXPECT_FALSE(later->Enabled());
    headless::StepSeconds(engine, 0.1f);
    EXPECT_TRUE(later->Enabled());
}

TEST_F(Presentation, DestroyAfterSecondsFollowsGameTimeAndStopsWhenDisabled) {
    SceneObject& spray = Build(
        "Spray", [](SceneObject& o) { o.AddComponent<DestroyAfterSeconds>().destructionTime = 1; });
    // A Ref turns false once its object is destroyed, so it can still be asked then, when the
    // plain reference may no longer be used.
    Ref<SceneObject> sprayRef(spray);
    SceneObject& kept =
        Build("Kept", [](SceneObject& o) { o.AddComponent<DestroyAfterSeconds>(); });
    Ref<SceneObject> keptRef(kept);
    Frames(1);
    // Disabling cancels the countdown, and enabling again does not start a new one.
    kept.GetComponent<DestroyAfterSeconds>()->SetEnabled(false);
    kept.GetComponent<DestroyAfterSeconds>()->SetEnabled(true);

    headless::StepSeconds(engine, 0.5f);
    engine.GetTime().SetTimeScale(0);
    // These five seconds do not count at time scale 0. The spray's second is made up of the 0.5 s
    // before and the 0.6 s after, 1.1 s in all.
    headless::StepSeconds(engine, 5);
    EXPECT_TRUE(sprayRef);
    engine.GetTime().SetTimeScale(1);
    headless::StepSeconds(engine, 0.6f);
    EXPECT_FALSE(sprayRef);
    headless::StepSeconds(engine, 5);
    EXPECT_TRUE(keptRef) << "disabled before its time, it stays";
}

TEST_F(Presentation, FollowTargetPerAxis) {
    FollowTarget* direct = nullptr;
    FollowTarget* smooth = nullptr;
    SceneObject& a = Build("Direct", [&](SceneObject& o) {
        o.SetPosition({0, 0, -10});
        direct = &o.AddComponent<FollowTarget>();
        direct->Target = target;
        direct->m_Offsets = {1, 2, 3};
        // A speed of 0 switches an axis off, so the object keeps its own z of -10 and the z offset
        // of 3 has no effect.
        direct->m_Speed = {1, 1, 0};
    });
    SceneObject& b = Build("Smooth", [&](SceneObject& o) {
        smooth = &o.AddComponent<FollowTarget>();
        smooth->Target = target;
        smooth->m_Smooth = true;
        smooth->m_Offsets = {0, 1, 0};
        // At 60 frames a second 1000 / 60 is about 16.7, far above 1, yet the object lands on the
        // target instead of shooting past it.
        smooth->m_Speed = {1000, 0, 1000};
    });
    target->SetPosition({5, 6, 7});
    Frames(2);
    // Target plus offset on the two followed axes: 5 + 1 = 6 and 6 + 2 = 8.
    EXPECT_EQ(a.Position(), (Vector3{6, 8, -10}));
    // A speed that makes frame time x speed reach 1 snaps; a speed of 0 stays put.
    EXPECT_EQ(b.Position(), (Vector3{5, 0, 7}));
    // The fixture's target pointer must not be used after this; the followers have to notice by
    // themselves that their target is gone.
    scene().Destroy(*target);
    Frames(2); // no target: nothing moves, nothing fails
    EXPECT_EQ(a.Position(), (Vector3{6, 8, -10}));
}

} // namespace
