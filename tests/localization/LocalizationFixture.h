#pragma once
// A headless engine over a throw-away content folder, and a way to build a language manager
// that wakes with the settings a scene would give it.
#include "localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace loctest {

namespace fs = std::filesystem;
using platform::SystemLanguage;

inline fs::path MakeTempDir() {
    static std::atomic<int> counter{0};
    fs::path dir = fs::temp_directory_path() /
                   ("saguaro-loc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    return dir;
}

class LocalizationFixture : public ::testing::Test {
protected:
    explicit LocalizationFixture(std::string deviceLanguage = "en-US") : root(MakeTempDir()) {
        platform::headless::Options options;
        options.content = root;
        options.language = std::move(deviceLanguage);
        platform::headless::Install(engine, options);
    }
    ~LocalizationFixture() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Writes content/<path>.txt byte for byte.
    void WriteText(const std::string& path, const std::string& bytes) {
        fs::path file = root / (path + ".txt");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // A small language file whose "hello" text names the file, so tests can see which loaded.
    void WriteLanguage(const std::string& tag) {
        WriteText("Languages/values" + tag, "hello=" + tag + "\n");
    }

    void SetDeviceLanguage(const std::string& tag) {
        platform::headless::Device(engine).SetLanguageTag(tag);
    }

    // Adds a manager on its own root object; `configure` runs before it wakes.
    Localization::LanguageManager&
    MakeManager(const std::function<void(Localization::LanguageManager&)>& configure = {}) {
        platform::Scene& s = engine.GetScene();
        s.BeginBuild();
        auto& manager =
            s.CreateObject("Language Manager").AddComponent<Localization::LanguageManager>();
        if (configure)
            configure(manager);
        s.EndBuild();
        return manager;
    }

    platform::Scene& scene() { return engine.GetScene(); }

    fs::path root;
    platform::Engine engine;
};

} // namespace loctest
