/*
 * Builds the scene in the order the controller needs: the headless backend first, then the four
 * channels with clip, loop flag and volume, and last the controller that refers to them. A
 * channel's index is the same in SCENE_VOLUMES, channels and m_audioSources, and is the id used in
 * the tests. Each test gets its own engine and folder.
 */
#pragma once
// A headless engine over a throw-away data folder, with an AudioController holding the four
// channels at known scene volumes.
#include "audio/AudioController.h"
#include "platform/AudioChannel.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace audiotest {

namespace fs = std::filesystem;
using namespace platform;

// The process id keeps parallel test programs apart, and the counter separates fixtures within one
// process.
inline fs::path MakeTempDir() {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() / ("saguaro-audio-" + std::to_string(::getpid()) +
                                                "-" + std::to_string(counter++));
    fs::create_directories(dir);
    return dir;
}

class AudioFixture : public ::testing::Test {
public:
    static constexpr std::array<float, 4> SCENE_VOLUMES{0.5f, 0.8f, 0.6f, 0.4f};

    // Whichever folder is passed in is deleted with the fixture, so a test must not hand over one
    // it wants to keep.
    explicit AudioFixture(fs::path dataDir = MakeTempDir()) : data(std::move(dataDir)) {
        headless::Options options;
        options.dataDir = data;
        headless::Install(engine, options);
        SceneObject& root = engine.GetScene().CreateObject("Audio");
        const char* clips[] = {"Audio/click", "Audio/pop", "Audio/music", "Audio/ambient"};
        std::vector<Ref<AudioChannel>> sources;
        for (int i = 0; i < 4; ++i) {
            auto& channel =
                engine.GetScene().CreateObject(clips[i], &root).AddComponent<AudioChannel>();
            channel.clip = clips[i];
            channel.loop = i >= 2;
            // Volumes have to be set before the controller is created, since it captures them as
            // its full level.
            channel.SetVolume(SCENE_VOLUMES[i]);
            channels[i] = &channel;
            sources.emplace_back(&channel);
        }
        engine.GetScene().BeginBuild();
        SceneObject& controllerObject = engine.GetScene().CreateObject("AudioController");
        controller = &controllerObject.AddComponent<AudioController>();
        // The list is assigned before EndBuild, so the controller has its channels once the build
        // is over.
        controller->m_audioSources = sources;
        engine.GetScene().EndBuild();
    }
    ~AudioFixture() override {
        // The error code overload keeps a failed clean-up from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }

    float VolumeOf(int id) const { return channels[id]->Volume(); }
    bool Playing(int id) const { return channels[id]->IsPlaying(); }

    fs::path data;
    Engine engine;
    // Plain pointers to components that belong to the engine's scene; the fixture does not delete
    // them.
    std::array<AudioChannel*, 4> channels{};
    AudioController* controller = nullptr;
};

} // namespace audiotest
