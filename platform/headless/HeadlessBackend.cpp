#include "platform/headless/HeadlessBackend.h"

#include "platform/FrameLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Stores.h"

#include <cmath>
#include <stdexcept>

namespace platform::headless {

void HeadlessBackend::Install(Facilities& facilities) {
    facilities.SetVideo(std::make_unique<HeadlessVideo>(m_options.screen, m_options.pixelRatio));
    facilities.SetAudio(std::make_unique<HeadlessAudio>());
    facilities.SetDevice(std::make_unique<HeadlessDevice>(m_options.language));
    facilities.SetAds(std::make_unique<ScriptedAds>());
    facilities.SetImages(std::make_unique<PngCodec>());
    InstallStores(facilities, m_options.content, m_options.dataDir);
}

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("No screenshot of " + file.string() + ": the headless backend draws nothing");
    return false;
}

void Install(Engine& engine, const Options& options) {
    HeadlessBackend backend(options);
    backend.Install(engine.GetFacilities());
}

template <class T, class Base> static T& As(Base& base, const char* what) {
    // Casting a pointer gives null on a mismatch, which lets the error name the facility at fault.
    auto* typed = dynamic_cast<T*>(&base);
    if (!typed)
        throw std::logic_error(std::string("The engine's ") + what + " is not the headless one");
    return *typed;
}

HeadlessVideo& Video(Engine& engine) {
    return As<HeadlessVideo>(engine.GetFacilities().GetVideo(), "video");
}
HeadlessAudio& Audio(Engine& engine) {
    return As<HeadlessAudio>(engine.GetFacilities().GetAudio(), "audio");
}
HeadlessDevice& Device(Engine& engine) {
    return As<HeadlessDevice>(engine.GetFacilities().GetDevice(), "device");
}
ScriptedAds& Ads(Engine& engine) {
    return As<ScriptedAds>(engine.GetFacilities().GetAds(), "ads");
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
    // Rounds up to whole frames: 0.02 s is 1.2 frames and runs 2. The small subtraction keeps
    // float error from adding a frame when the quotient lands a hair above a whole number.
    StepFrames(engine, static_cast<int>(std::ceil(seconds / FRAME_TIME - 1e-4f)));
}

} // namespace platform::headless
