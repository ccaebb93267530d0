#pragma once
// The frame loop and the facilities a backend plugs in. One engine is current at a time;
// game code reaches it through Engine::Current().
//
// One frame (Step): Start for new components, Update, frame tasks, LateUpdate, queued
// destruction, then a requested scene load. The frame loop (platform/FrameLoop.h) gathers
// input before and shows the picture after.
#include "platform/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Video;
class AudioDevice;
class ResourceStore;
class PreferenceStore;
class Device;
class AdProvider;
class ImageCodec;
class TaskScheduler;

class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Time& GetTime() { return m_time; }
    Scene& GetScene() { return *m_scene; }
    Input& GetInput() { return m_input; }

    // Facilities; each is set by the backend before the first scene loads.
    Video& GetVideo() const;
    AudioDevice& GetAudio() const;
    ResourceStore& GetResources() const;
    PreferenceStore& GetPreferences() const;
    Device& GetDevice() const;
    AdProvider& GetAds() const;
    ImageCodec& GetImages() const;
    void SetVideo(std::unique_ptr<Video> v);
    void SetAudio(std::unique_ptr<AudioDevice> a);
    // The stores come with their own way to be destroyed (a shared_ptr's deleter), so the
    // object model needs no storage code; the engine is still their only holder.
    void SetResources(std::shared_ptr<ResourceStore> r);
    void SetPreferences(std::shared_ptr<PreferenceStore> p);
    void SetDevice(std::unique_ptr<Device> d);
    void SetAds(std::unique_ptr<AdProvider> a);
    void SetImages(std::unique_ptr<ImageCodec> i);
    bool HasVideo() const { return m_video != nullptr; }
    bool HasPreferences() const { return m_preferences != nullptr; }

    // Scenes by index.
    void SetSceneBuilders(std::vector<SceneBuilder> builders);
    void LoadSceneNow(int index);
    void LoadScene(int index); // at the end of the frame
    int LoadedSceneIndex() const { return m_loadedScene; }

    void Step(float unscaledSeconds);

    bool QuitRequested() const { return m_quit; }
    void RequestQuit() { m_quit = true; }

    // The error boundary: runs `call`, logging an escaping exception at error level.
    static void Guard(const std::function<void()>& call);

    // Every component's frame tasks (Component::StartTask and its kin use it).
    TaskScheduler& GetTasks() { return *m_tasks; }

private:
    Time m_time;
    Input m_input;
    std::unique_ptr<Scene> m_scene;
    std::unique_ptr<Video> m_video;
    std::unique_ptr<AudioDevice> m_audio;
    std::shared_ptr<ResourceStore> m_resources;
    std::shared_ptr<PreferenceStore> m_preferences;
    std::unique_ptr<Device> m_device;
    std::unique_ptr<AdProvider> m_ads;
    std::unique_ptr<ImageCodec> m_images;
    std::vector<SceneBuilder> m_builders;
    std::unique_ptr<TaskScheduler> m_tasks;
    int m_loadedScene = -1;
    int m_pendingScene = -1;
    bool m_quit = false;
    Engine* m_previous = nullptr;
};

} // namespace platform
