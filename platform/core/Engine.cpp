#include "platform/core/Engine.h"

#include "platform/AdProvider.h"
#include "platform/AudioDevice.h"
#include "platform/Device.h"
#include "platform/ImageCodec.h"
#include "platform/Video.h"
#include "platform/core/Log.h"
#include "platform/core/TaskScheduler.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {
Engine* g_current = nullptr;

template <class Pointer> auto& Require(const Pointer& p, const char* what) {
    if (!p)
        throw std::logic_error(std::string("No ") + what + " facility is set on the engine");
    return *p;
}
} // namespace

Engine::Engine()
    : m_scene(std::make_unique<Scene>(*this)), m_tasks(std::make_unique<TaskScheduler>(m_time)),
      m_previous(g_current) {
    g_current = this;
}

Engine::~Engine() {
    m_scene.reset();
    m_tasks.reset();
    g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current)
        throw std::logic_error("No engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

Video& Engine::GetVideo() const {
    return Require(m_video, "video");
}
AudioDevice& Engine::GetAudio() const {
    return Require(m_audio, "audio");
}
ResourceStore& Engine::GetResources() const {
    return Require(m_resources, "resource store");
}
PreferenceStore& Engine::GetPreferences() const {
    return Require(m_preferences, "preference store");
}
Device& Engine::GetDevice() const {
    return Require(m_device, "device");
}
AdProvider& Engine::GetAds() const {
    return Require(m_ads, "advertising");
}
ImageCodec& Engine::GetImages() const {
    return Require(m_images, "image codec");
}
void Engine::SetVideo(std::unique_ptr<Video> v) {
    m_video = std::move(v);
}
void Engine::SetAudio(std::unique_ptr<AudioDevice> a) {
    m_audio = std::move(a);
}
void Engine::SetResources(std::shared_ptr<ResourceStore> r) {
    m_resources = std::move(r);
}
void Engine::SetPreferences(std::shared_ptr<PreferenceStore> p) {
    m_preferences = std::move(p);
}
void Engine::SetDevice(std::unique_ptr<Device> d) {
    m_device = std::move(d);
}
void Engine::SetAds(std::unique_ptr<AdProvider> a) {
    m_ads = std::move(a);
}
void Engine::SetImages(std::unique_ptr<ImageCodec> i) {
    m_images = std::move(i);
}

void Engine::Guard(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("Unknown exception");
    }
}

void Engine::SetSceneBuilders(std::vector<SceneBuilder> builders) {
    m_builders = std::move(builders);
}

void Engine::LoadSceneNow(int index) {
    if (index < 0 || index >= static_cast<int>(m_builders.size()))
        throw std::out_of_range("No scene with index " + std::to_string(index));
    m_scene->Unload();
    m_loadedScene = index;
    m_scene->BeginBuild();
    Guard([&] { m_builders[index](*m_scene); });
    m_scene->EndBuild();
}

void Engine::LoadScene(int index) {
    m_pendingScene = index;
}

void Engine::Step(float unscaledSeconds) {
    m_time.Advance(unscaledSeconds);

    // Snapshot: components made during this frame get their calls from the next one.
    std::vector<Component*> components = m_scene->AllComponents();
    std::vector<std::weak_ptr<const Object>> lives;
    lives.reserve(components.size());
    for (auto* c : components)
        lives.push_back(c->Lifetime());
    auto live = [&](std::size_t i) {
        return !lives[i].expired() && components[i]->IsActiveAndEnabled();
    };

    for (std::size_t i = 0; i < components.size(); ++i) {
        if (live(i) && !components[i]->m_started)
            components[i]->RunStart();
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (live(i) && components[i]->m_started)
            Guard([c = components[i]] { c->Update(); });
    }
    m_tasks->ResumeDue();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (live(i) && components[i]->m_started)
            Guard([c = components[i]] { c->LateUpdate(); });
    }
    m_scene->FlushDestroyed();
    m_tasks->Sweep();
    if (m_pendingScene >= 0) {
        const int index = std::exchange(m_pendingScene, -1);
        LoadSceneNow(index);
    }
}

} // namespace platform
