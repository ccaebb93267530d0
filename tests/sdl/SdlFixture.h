#pragma once
// An engine on the real SDL backend, drawn off screen, with helpers to read back what it drew.
#include "platform/FrameLoop.h"
#include "platform/ImageCodec.h"
#include "platform/core/Engine.h"
#include "platform/core/Rect.h"
#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace sdltest {

using namespace platform;

// Set before SDL starts: no display and no sound card needed, whoever runs the tests.
inline void UseOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline bool Near(const Rgba& c, int r, int g, int b, int tolerance = 10) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

class SdlFixture : public ::testing::Test {
protected:
    SdlFixture() {
        UseOffscreenDrivers();
        // A parameterised test's name holds a slash; the folder must stay one level deep so
        // that removing it leaves nothing behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() /
                 ("saguaro-sdl-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::create_directories(folder);
        options.window = {1280, 720};
        options.content = SAGUARO_CONTENT_DIR;
        options.dataDir = folder / "data";
        Reopen();
    }
    // A new window and renderer with `options`, as the next run of the game would open them.
    void Reopen() {
        backend.reset();
        backend = std::make_unique<sdl::SdlBackend>(options);
        backend->Install(engine.GetFacilities());
    }
    ~SdlFixture() override {
        backend.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    Scene& scene() { return engine.GetScene(); }

    void Frame() { FrameLoop(engine, *backend).StepOneFrame(1.0f / 60.0f); }

    // The last presented frame, read back through a PNG screenshot.
    Texture Shot() {
        const auto file = folder / "shot.png";
        EXPECT_TRUE(backend->SaveScreenshot(file));
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto image = engine.GetFacilities().GetImages().Decode(bytes);
        EXPECT_TRUE(image.has_value()) << "the screenshot is not a readable PNG";
        return image.value_or(Texture{});
    }

    static Rgba Pixel(const Texture& t, int x, int y) {
        if (x < 0 || y < 0 || x >= t.width || y >= t.height)
            return {-1000, -1000, -1000, -1000};
        const std::size_t i = (static_cast<std::size_t>(y) * t.width + x) * 4;
        return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2], t.rgba[i + 3]};
    }

    // The pixel at (x, y) is (r, g, b) within `tolerance` per channel.
    static ::testing::AssertionResult Shows(const Texture& t, int x, int y, int r, int g, int b,
                                            int tolerance = 10) {
        const Rgba c = Pixel(t, x, y);
        if (Near(c, r, g, b, tolerance))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") " << c << " instead of rgb(" << r << ", " << g
               << ", " << b << ")";
    }

    // Pixels inside the rectangle that differ clearly from `background`.
    static int CountUnlike(const Texture& t, Rect r, Rgba background) {
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (!Near(Pixel(t, x, y), background.r, background.g, background.b, 40))
                    ++count;
        return count;
    }

    Engine engine;
    std::filesystem::path folder;
    sdl::Options options;
    std::unique_ptr<sdl::SdlBackend> backend;
};

} // namespace sdltest
