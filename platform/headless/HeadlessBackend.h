#pragma once
// The deterministic backend: fixed 1/60 s frames, input fed by the caller (tests, scripts),
// draw lists and sounds recorded instead of shown and played. Used by the tests, the
// benchmarks and `saguaro --headless`, and by the SDL backend for a missing device.
#include "platform/AdProvider.h"
#include "platform/AudioDevice.h"
#include "platform/Backend.h"
#include "platform/Device.h"
#include "platform/DrawList.h"
#include "platform/ImageCodec.h"
#include "platform/Video.h"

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
};

class HeadlessVideo : public Video {
public:
    explicit HeadlessVideo(Vector2Int screen) : m_screen(screen) {}
    Vector2Int ScreenSize() const override { return m_screen; }
    void SetScreenSize(Vector2Int screen) { m_screen = screen; }
    void Present(const DrawList& frame) override;
    const DrawList& LastFrame() const { return m_last; }
    long FramesPresented() const { return m_frames; }

private:
    Vector2Int m_screen;
    DrawList m_last;
    long m_frames = 0;
};

class HeadlessAudio : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 1;
        bool playing = false;
        bool open = false;
        int plays = 0;
    };
    int OpenVoice() override;
    void CloseVoice(int voice) override;
    void Play(int voice, const std::string& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override { m_paused = paused; }

    const Voice& GetVoice(int voice) const { return m_voices.at(voice); }
    // "play VOICE CLIP", "stop VOICE" in order.
    const std::vector<std::string>& Events() const { return m_events; }

private:
    std::vector<Voice> m_voices;
    std::vector<std::string> m_events;
    bool m_paused = false;
};

class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(std::string languageTag) : m_language(std::move(languageTag)) {}
    std::string LanguageTag() const override { return m_language; }
    void SetLanguageTag(std::string tag) { m_language = std::move(tag); }
    bool OpenURL(const std::string& url) override;
    const std::vector<std::string>& OpenedURLs() const { return m_opened; }

private:
    std::string m_language;
    std::vector<std::string> m_opened;
};

// An advertising stand-in whose answer the caller sets; counts what it was asked.
class ScriptedAds : public AdProvider {
public:
    bool loaded = false;
    bool IsLoaded() const override {
        ++m_asked;
        return loaded;
    }
    void Show() override { ++m_shown; }
    int Asked() const { return m_asked; }
    int Shown() const { return m_shown; }

private:
    mutable int m_asked = 0;
    int m_shown = 0;
};

// PNG through libpng (no JPEG here).
class PngCodec : public ImageCodec {
public:
    std::vector<std::uint8_t> EncodePNG(const Texture& image) const override;
    std::optional<Texture> Decode(const std::vector<std::uint8_t>& bytes) const override;
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Options options) : m_options(std::move(options)) {}
    // Every facility: video, audio, device, ads, images, plus resources and preferences when
    // the options name their folders (and the persistent data folder).
    void Install(Engine& engine) override;
    bool PollEvents(Input&) override { return true; }
    float WaitForNextFrame(int) override { return FRAME_TIME; }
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
