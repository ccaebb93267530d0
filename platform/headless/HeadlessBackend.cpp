#include "platform/headless/HeadlessBackend.h"

#include "platform/FrameLoop.h"
#include "platform/Stores.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <png.h>

#include <cmath>
#include <stdexcept>

namespace platform::headless {

void HeadlessVideo::Present(const DrawList& frame) {
    m_last = frame;
    ++m_frames;
}

int HeadlessAudio::OpenVoice() {
    m_voices.push_back({});
    m_voices.back().open = true;
    return static_cast<int>(m_voices.size()) - 1;
}

void HeadlessAudio::CloseVoice(int voice) {
    m_voices.at(voice) = {};
}

void HeadlessAudio::Play(int voice, const std::string& clip, bool loop, float volume) {
    Voice& v = m_voices.at(voice);
    v.clip = clip;
    v.loop = loop;
    v.volume = volume;
    v.playing = true;
    ++v.plays;
    m_events.push_back("play " + std::to_string(voice) + " " + clip);
}

void HeadlessAudio::Stop(int voice) {
    m_voices.at(voice).playing = false;
    m_events.push_back("stop " + std::to_string(voice));
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    m_voices.at(voice).volume = volume;
}

bool HeadlessAudio::IsPlaying(int voice) const {
    return m_voices.at(voice).playing;
}

bool HeadlessDevice::OpenURL(const std::string& url) {
    m_opened.push_back(url);
    return true;
}

std::vector<std::uint8_t> PngCodec::EncodePNG(const Texture& image) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.message);
    bytes.resize(size);
    return bytes;
}

std::optional<Texture> PngCodec::Decode(const std::vector<std::uint8_t>& bytes) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Texture image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

void HeadlessBackend::Install(Engine& engine) {
    engine.SetVideo(std::make_unique<HeadlessVideo>(m_options.screen));
    engine.SetAudio(std::make_unique<HeadlessAudio>());
    engine.SetDevice(std::make_unique<HeadlessDevice>(m_options.language));
    engine.SetAds(std::make_unique<ScriptedAds>());
    engine.SetImages(std::make_unique<PngCodec>());
    InstallStores(engine, m_options.content, m_options.dataDir);
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("No screenshot of " + file.string() + ": the headless backend draws nothing");
    return false;
}

void Install(Engine& engine, const Options& options) {
    HeadlessBackend backend(options);
    backend.Install(engine);
}

template <class T, class Base> static T& As(Base& base, const char* what) {
    auto* typed = dynamic_cast<T*>(&base);
    if (!typed)
        throw std::logic_error(std::string("The engine's ") + what + " is not the headless one");
    return *typed;
}

HeadlessVideo& Video(Engine& engine) {
    return As<HeadlessVideo>(engine.GetVideo(), "video");
}
HeadlessAudio& Audio(Engine& engine) {
    return As<HeadlessAudio>(engine.GetAudio(), "audio");
}
HeadlessDevice& Device(Engine& engine) {
    return As<HeadlessDevice>(engine.GetDevice(), "device");
}
ScriptedAds& Ads(Engine& engine) {
    return As<ScriptedAds>(engine.GetAds(), "ads");
}

void StepFrames(Engine& engine, int frames) {
    // The input a test set before the call belongs to the first frame: a headless backend
    // adds nothing to it.
    HeadlessBackend backend({});
    FrameLoop loop(engine, backend);
    for (int i = 0; i < frames; ++i)
        loop.StepOneFrame(FRAME_TIME);
}

void StepSeconds(Engine& engine, float seconds) {
    StepFrames(engine, static_cast<int>(std::ceil(seconds / FRAME_TIME - 1e-4f)));
}

} // namespace platform::headless
