/*
 * Sets up the engine, canvas and event system in the constructor, so a test starts with a scene
 * ready for widgets. The builders stack: MakeButton calls Panel, which calls Widget, and all the
 * parts land on one scene object. The pointer helpers take canvas points, turn them into screen
 * pixels, write them to the engine's input and step one frame so that the UI can react. A gesture
 * is therefore Press, some number of MoveTo calls, then Release.
 */
#pragma once
// A headless engine with one canvas, and helpers to build widgets and play the pointer.
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace uitest {

using namespace platform;

class UiFixture : public ::testing::Test {
protected:
    // The backend is installed before anything else, with the screen size the test asked for.
    explicit UiFixture(Vector2Int screen = {1600, 900}) {
        headless::Options options;
        options.screen = screen;
        headless::Install(engine, options);
        canvasObject = &scene().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        eventSystem = &scene().CreateObject("EventSystem").AddComponent<EventSystem>();
    }

    Scene& scene() { return engine.GetScene(); }
    Vector2Int screen() { return engine.GetFacilities().GetVideo().ScreenSize(); }

    // A null parent means the canvas. Anchors and pivot keep their defaults, and a test that needs
    // others sets them on the returned transform.
    RectTransform& Widget(const std::string& name, SceneObject* parent, Vector2 size,
                          Vector2 position = {0, 0}) {
        SceneObject& o = scene().CreateObject(name, parent ? parent : canvasObject);
        auto& rt = o.AddComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.anchoredPosition = position;
        return rt;
    }
    Image& Panel(const std::string& name, SceneObject* parent, Vector2 size,
                 Vector2 position = {0, 0}) {
        return Widget(name, parent, size, position).Owner().AddComponent<Image>();
    }
    Button& MakeButton(const std::string& name, SceneObject* parent, Vector2 size,
                       Vector2 position = {0, 0}) {
        Image& image = Panel(name, parent, size, position);
        return image.Owner().AddComponent<Button>();
    }

    // Canvas point to screen pixels, for feeding the pointer.
    Vector2 Screen(Vector2 canvasPoint) { return canvas->CanvasToScreen(canvasPoint); }

    // pointerHeld stays set after this frame, so later MoveTo calls count as a drag until Release
    // clears it.
    void Press(Vector2 canvasPoint) {
        Input& in = engine.GetInput();
        in.pointerPosition = Screen(canvasPoint);
        in.pointerPressed = in.pointerHeld = true;
        headless::StepFrames(engine, 1);
    }
    void MoveTo(Vector2 canvasPoint) {
        engine.GetInput().pointerPosition = Screen(canvasPoint);
        headless::StepFrames(engine, 1);
    }
    // The pointer is let go wherever the last Press or MoveTo left it.
    void Release() {
        Input& in = engine.GetInput();
        in.pointerHeld = false;
        in.pointerReleased = true;
        headless::StepFrames(engine, 1);
    }
    void Tap(Vector2 canvasPoint) {
        Press(canvasPoint);
        Release();
    }
    // Names keep the order of RaycastAll, with the front object first: a row comes before the
    // viewport behind it.
    std::vector<std::string> HitNames(Vector2 canvasPoint) {
        std::vector<std::string> names;
        for (auto* o : eventSystem->RaycastAll(Screen(canvasPoint)))
            names.push_back(o->Name());
        return names;
    }

    // The pointers below refer to objects in this engine's scene and own nothing.
    Engine engine;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
};

} // namespace uitest
