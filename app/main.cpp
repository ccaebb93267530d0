// saguaro: the game. Chooses the backend, sets up the facilities and runs the frame loop, or a
// script of input on a fixed frame time.
#include "app/AppOptions.h"
#include "app/ScratchDataFolder.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Startup.h"
#include "flow/EndlessBoards.h"
#include "platform/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "scene/GameScene.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
#ifdef __GLIBC__
    // Large pictures are rendered on short-lived threads (platform/sdl/PictureDecoder.h), and
    // glibc would give each thread a heap of its own and keep what it freed there: some 12 MiB
    // more resident memory through a level, growing from level to level. One heap for all.
    mallopt(M_ARENA_MAX, 1);
#endif
    AppOptions options;
    if (auto exitCode = options.Parse(argc, argv))
        return *exitCode;

    try {
        // Made before the engine, so that it goes after the preference store has closed.
        std::optional<ScratchDataFolder> scratch;
        if (ScratchDataFolder::NeededFor(options)) {
            scratch.emplace();
            options.dataDir = scratch->Path();
        }
        platform::Engine engine;
        std::unique_ptr<platform::Backend> backend = CreateBackend(options, engine);
        GameScene::Register(engine);

        std::optional<Script> script;
        if (!options.script.empty()) {
            std::ifstream in(options.script);
            if (!in) {
                std::cerr << "error: cannot read the script " << options.script << "\n";
                return 2;
            }
            script = Script::Parse(in, options.script.string());
        }

        engine.GetSceneLoader().LoadNow(0);
        // --seed also names the first endless board asked for, so a board seen can be had again.
        if (options.seed)
            if (auto* endless = engine.GetScene().FindFirst<EndlessBoards>())
                endless->SetNextSeed(*options.seed);
        if (script) {
            ScriptRunner runner(engine, *backend, std::cout);
            return runner.Run(*script);
        }
        RunFrameLoop(engine, *backend, started);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
}
