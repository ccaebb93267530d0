// Pictures: the background rendered the old way (whole, at the size step above its drawn
// size), the new way (only the part a 1280 × 720 screen shows, at its drawn size), and read
// back from the disk cache, against reading the same pixels from a PNG. And the level packs,
// all of them loaded as the game does at start-up.
#include "levels/LevelLoader.h"
#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/PictureCache.h"
#include "platform/render/SvgFrame.h"
#include "platform/sdl/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform;

std::string Background() {
    std::ifstream in(std::string(SAGUARO_CONTENT_DIR) + "/Sprites/background.svg",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// How the game draws it on a 1280 × 720 window: 21.4 units at 64 pixels each, 1369.6 × 770.6
// pixels from (-44.8, -25.3).
constexpr float DRAWN_SCALE = 1369.6f / 1600.0f;
const render::PictureRegion SEEN{44.8f / DRAWN_SCALE, 25.28f / DRAWN_SCALE, 1280 / DRAWN_SCALE,
                                 720 / DRAWN_SCALE};

sdl::SdlPtr<SDL_Surface> Decode(const std::string& svg, int w, int h) {
    std::string why;
    sdl::SdlPtr<SDL_Surface> surface = sdl::DecodePicture(svg, w, h, why);
    if (!surface)
        throw std::runtime_error(why);
    return surface;
}

void BM_BackgroundWholeAtSizeStep(benchmark::State& state) {
    const std::string svg = Background();
    for (auto _ : state) {
        const auto s = Decode(svg, 1600, 900); // the step at or above 0.856 is 1.0
        benchmark::DoNotOptimize(s->pixels);
    }
}
BENCHMARK(BM_BackgroundWholeAtSizeStep)->Unit(benchmark::kMillisecond);

void BM_BackgroundSeenPartAtDrawnSize(benchmark::State& state) {
    const std::string svg = Background();
    for (auto _ : state) {
        const auto s = Decode(*render::FrameSvg(svg, SEEN, {1280, 720}), 1280, 720);
        benchmark::DoNotOptimize(s->pixels);
    }
}
BENCHMARK(BM_BackgroundSeenPartAtDrawnSize)->Unit(benchmark::kMillisecond);

// The seen part, rendered once, stored in a throw-away folder as the game stores it and as a
// PNG (SDL_image's writer, libpng's default compression).
struct Stored {
    fs::path folder =
        fs::temp_directory_path() / ("saguaro-bench-pictures-" + std::to_string(::getpid()));
    render::PictureCache cache{folder};
    std::vector<std::uint8_t> png;
    Stored() {
        const auto s = Decode(*render::FrameSvg(Background(), SEEN, {1280, 720}), 1280, 720);
        cache.Write(1, {{s->w, s->h}, s->format->format, s->pixels, s->pitch});
        const fs::path file = folder / "seen.png";
        IMG_SavePNG(s.get(), file.c_str());
        std::ifstream in(file, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~Stored() { fs::remove_all(folder); }
};

void BM_BackgroundFromDiskCache(benchmark::State& state) {
    Stored stored;
    std::vector<std::uint8_t> pixels(1280 * 720 * 4);
    for (auto _ : state)
        if (!stored.cache.Read(1, {{1280, 720}, SDL_PIXELFORMAT_RGBA32, pixels.data(), 1280 * 4}))
            state.SkipWithError("the cached picture did not read back");
    state.counters["bytes"] = static_cast<double>(fs::file_size(stored.cache.FileFor(1)));
}
BENCHMARK(BM_BackgroundFromDiskCache)->Unit(benchmark::kMillisecond);

void BM_BackgroundFromPng(benchmark::State& state) {
    Stored stored;
    for (auto _ : state) {
        std::string why;
        const auto s = sdl::DecodePicture(
            {reinterpret_cast<const char*>(stored.png.data()), stored.png.size()}, 0, 0, why);
        benchmark::DoNotOptimize(s.get());
    }
    state.counters["bytes"] = static_cast<double>(stored.png.size());
}
BENCHMARK(BM_BackgroundFromPng)->Unit(benchmark::kMillisecond);

// Every shipped pack's level files read and parsed, as the level loader does when the game
// scene wakes up.
void BM_LoadAllPacks(benchmark::State& state) {
    Engine engine;
    headless::Options options;
    options.content = SAGUARO_CONTENT_DIR;
    headless::Install(engine, options);
    LevelLoader loader;
    for (const auto& entry : fs::directory_iterator(fs::path(SAGUARO_CONTENT_DIR) / "Levels"))
        if (entry.is_directory())
            loader.m_packs.push_back({entry.path().filename().string(),
                                      "Levels/" + entry.path().filename().string(), false});
    std::size_t levels = 0;
    for (auto _ : state) {
        levels = 0;
        for (std::size_t i = 0; i < loader.m_packs.size(); ++i)
            levels += loader.LoadPack(loader.m_packs[i], static_cast<int>(i)).levels.size();
    }
    state.counters["packs"] = static_cast<double>(loader.m_packs.size());
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_LoadAllPacks)->Unit(benchmark::kMillisecond);

} // namespace
