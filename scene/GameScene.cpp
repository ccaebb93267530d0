#include "scene/GameScene.h"

#include "audio/AudioController.h"
#include "localization/LanguageManager.h"
#include "platform/AudioChannel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui.h"
#include "scene/WorldBuilder.h"

using namespace platform;

namespace GameScene {

namespace {

void BuildLanguageManager(Scene& scene) {
    auto& manager =
        scene.CreateObject("LanguageManager").AddComponent<Localization::LanguageManager>();
    manager.useDeviceLanguage = true;
    manager.supportedLanguages = Localization::LanguageManager::ShippedLanguages();
}

void BuildAudio(Scene& scene) {
    SceneObject& object = scene.CreateObject("AudioController");
    struct Channel {
        const char* name;
        const char* clip;
        bool loop;
        float volume;
    };
    // In channel id order: the click, the pop, the music and the desert wind.
    const Channel channels[] = {{"UiButton", "Audio/click", false, 0.8f},
                                {"Pop", "Audio/pop", false, 0.9f},
                                {"Background", "Audio/music", true, 0.45f},
                                {"Ambient", "Audio/ambient", true, 0.35f}};
    auto& controller = object.AddComponent<AudioController>();
    for (const Channel& c : channels) {
        auto& channel = scene.CreateObject(c.name, &object).AddComponent<AudioChannel>();
        channel.clip = c.clip;
        channel.loop = c.loop;
        channel.playOnAwake = c.loop;
        channel.SetVolume(c.volume);
        controller.m_audioSources.emplace_back(&channel);
    }
}

} // namespace

void Register(Engine& engine) {
    engine.SetSceneBuilders({Build});
}

void Build(Scene& scene) {
    BuildLanguageManager(scene);
    BuildAudio(scene);
    WorldBuilder::Build(scene);
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
}

} // namespace GameScene
