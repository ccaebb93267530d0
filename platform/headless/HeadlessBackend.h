#pragma once
// The deterministic backend: fixed 1/60 s frames, input fed by the caller (tests, scripts),
// draw lists and sounds recorded instead of shown and played. Used by the tests, the
// benchmarks and `saguaro --headless`, and by the SDL backend for a missing device.
#include "platform/Backend.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/headless/PngCodec.h"
#include "platform/headless/ScriptedAds.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace platform::headless {

constexpr float FRAME_TIME = 1.0f / 60.0f;

struct Options {
    std::filesystem::path content;  // resource root; empty = no resource store
    std::filesystem::path dataDir;  // persistent data folder; empty = no preference store
    std::string language = "en-US"; // the device language, a BCP 47 tag
    Vector2Int screen{1600, 900};
    float pixelRatio = 1; // screen pixels per point: 3 stands for a phone's screen
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Options options) : m_options(std::move(options)) {}
    // Every facility: video, audio, device, ads, images, plus resources and preferences when
    // the options name their folders (and the persistent data folder).
    void Install(Facilities& facilities) override;
    bool PollEvents(Input&) override { return true; }
    float WaitForNextFrame(int, double) override { return FRAME_TIME; }
    bool SaveScreenshot(const std::filesystem::path& file) override;

private:
    Options m_options;
};

// The usual test set-up: installs a HeadlessBackend's facilities on `engine`.
void Install(Engine& engine, const Options& options = {});

// Typed access to the facilities Install put on the engine.
HeadlessVideo& Video(Engine& engine);
HeadlessAudio& Audio(Engine& engine);
HeadlessDevice& Device(Engine& engine);
ScriptedAds& Ads(Engine& engine);

// Runs `frames` fixed frames through the frame loop, as the app would.
void StepFrames(Engine& engine, int frames);
// Steps fixed frames until `seconds` of real time have passed.
void StepSeconds(Engine& engine, float seconds);

} // namespace platform::headless
