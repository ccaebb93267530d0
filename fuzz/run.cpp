// A whole scripted run on the headless backend, as `saguaro --headless --script` plays it: any
// script the parser takes plays to its end, or stops at a command that cannot be carried out,
// without a crash, a leak or undefined behaviour. A fault of the code (std::logic_error, such
// as an index out of range) is not caught: it is a finding.
#include "app/AppOptions.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Startup.h"
#include "platform/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "scene/GameScene.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Scripts that would play longer than this many frames are passed over: the fuzzer looks for
// faults, not for the time a million frames take.
constexpr double MOST_FRAMES = 900;

double FramesOf(const Script& script) {
    double frames = 0;
    for (const ScriptCommand& c : script.Commands()) {
        if (c.verb == "wait")
            frames += c.numbers[0] * 60;
        else if (c.verb == "frames")
            frames += c.numbers[0];
        else if (c.verb == "hold")
            frames += c.numbers[2] * 60;
        frames += 2;
    }
    return frames;
}

const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Script script;
    try {
        script = Script::Parse(in, "fuzz.script");
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (FramesOf(script) > MOST_FRAMES)
        return 0;
    // Every run starts from a new player's store.
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(DataFolder() / ("preferences.sqlite3" + std::string(suffix)),
                                ignored);
    platform::LogCapture quiet;
    AppOptions options;
    options.backend = "headless";
    options.ads = "off";
    options.content = SAGUARO_CONTENT_DIR;
    options.dataDir = DataFolder();
    options.seed = 1;
    try {
        platform::Engine engine;
        const auto backend = CreateBackend(options, engine);
        GameScene::Register(engine);
        engine.GetSceneLoader().LoadNow(0);
        std::ostringstream out;
        ScriptRunner runner(engine, *backend, out);
        runner.Run(script);
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception&) {
        // Stopped with an error, as the game stops a script with one.
    }
    return 0;
}
