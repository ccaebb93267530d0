#pragma once
// Steps frames. One engine is current at a time; game code reaches it through
// Engine::Current(). It keeps the time, the input, the scene and its frame tasks, and composes
// the facilities a backend installs (platform/core/Facilities.h) and the scene loader
// (platform/core/SceneLoader.h); call sites name the one they use.
//
// One frame (Step): Start for new components, Update, frame tasks, LateUpdate, queued
// destruction, then a requested scene load. The frame loop (platform/FrameLoop.h) gathers
// input before and shows the picture after.
#include "platform/Input.h"
#include "platform/core/Facilities.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"

#include <functional>
#include <memory>

namespace platform {

class TaskScheduler;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Time& GetTime() { return m_time; }
    Scene& GetScene() { return *m_scene; }
    Input& GetInput() { return m_input; }
    // Set by the backend (Backend::Install) before the first scene loads.
    Facilities& GetFacilities() { return m_facilities; }
    const Facilities& GetFacilities() const { return m_facilities; }
    SceneLoader& GetSceneLoader() { return m_loader; }
    // Every component's frame tasks (Component::StartTask and its kin use it).
    TaskScheduler& GetTasks() { return *m_tasks; }

    void Step(float unscaledSeconds);

    bool QuitRequested() const { return m_quit; }
    void RequestQuit() { m_quit = true; }

    // The error boundary: runs `call`, logging an escaping exception at error level.
    static void Guard(const std::function<void()>& call);

private:
    Time m_time;
    Input m_input;
    // Before the scene, so that it outlives it: components use devices until OnDestroy.
    Facilities m_facilities;
    std::unique_ptr<Scene> m_scene;
    SceneLoader m_loader; // loads into m_scene
    std::unique_ptr<TaskScheduler> m_tasks;
    bool m_quit = false;
    Engine* m_previous = nullptr;
};

} // namespace platform
