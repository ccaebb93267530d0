// Drawing with SDL's software renderer, offscreen: the changed region of a frame in which a
// piece turns, and one frame drawn whole against the same frame drawn where it changed.
#include "board/PipesController.h"
#include "flow/GameController.h"
#include "platform/DrawList.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/DirtyRegion.h"
#include "platform/sdl/SdlScreen.h"
#include "scene/GameScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

using namespace platform;

namespace {

const Vector2Int SCREEN{1280, 720};

// Two frames a sixtieth of a second apart, half way through a piece's quarter turn, on the
// game's own scene with the first level of the first pack.
struct TurnFrames {
    DrawList before, after;
    TurnFrames() {
        const auto data = std::filesystem::temp_directory_path() /
                          ("saguaro-bench-" + std::to_string(::getpid()));
        Engine engine;
        headless::Options options;
        options.content = SAGUARO_CONTENT_DIR;
        options.dataDir = data;
        options.screen = SCREEN;
        headless::Install(engine, options);
        GameScene::Register(engine);
        engine.GetSceneLoader().LoadNow(0);
        headless::StepFrames(engine, 2);
        engine.GetScene().FindFirst<GameController>()->StartLevel(0, 0);
        headless::StepSeconds(engine, 1.5f);
        auto* board = engine.GetScene().FindFirst<PipesController>();
        board->Rotate(board->ActivePipes().back()->index);
        headless::StepSeconds(engine, board->m_rotationDuration / 2);
        before = BuildDrawList(engine.GetScene(), SCREEN);
        headless::StepFrames(engine, 1);
        after = BuildDrawList(engine.GetScene(), SCREEN);
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
};

Rect WholeRectangle(const TextCommand& c) {
    return c.dest;
}

void DirtyRegionOfATurn(benchmark::State& state) {
    const TurnFrames frames;
    render::DirtyRegion region;
    for (auto _ : state) {
        region = render::FindDirtyRegion(frames.before, frames.after, WholeRectangle);
        benchmark::DoNotOptimize(region);
    }
    long area = 0;
    for (const render::PixelRect& r : region.rects)
        area += r.Area();
    state.counters["rects"] = static_cast<double>(region.rects.size());
    state.counters["screen%"] = region.whole ? 100.0 : 100.0 * area / (SCREEN.x * SCREEN.y);
}
BENCHMARK(DirtyRegionOfATurn);

// range(0) = 1: every frame drawn whole (as after an expose); 0: only what changed.
void SoftwareFrameOfATurn(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const TurnFrames frames;
    sdl::Options options;
    options.window = SCREEN;
    options.renderer = desktop::RendererChoice::Software;
    sdl::SdlScreen screen(options);
    screen.Present(frames.before);
    screen.Present(frames.after); // every picture rasterised before the clock starts
    bool odd = false;
    for (auto _ : state) {
        if (state.range(0))
            screen.Invalidate();
        screen.Present((odd = !odd) ? frames.before : frames.after);
    }
    state.counters["partial"] = static_cast<double>(screen.PartialFrames());
}
BENCHMARK(SoftwareFrameOfATurn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
