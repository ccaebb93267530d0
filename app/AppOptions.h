#pragma once
// The command line: which backend, which folders, which language and adverts.
#include "platform/core/Maths.h"

#include <filesystem>
#include <optional>
#include <string>

struct AppOptions {
    std::string backend = "sdl"; // a row of the backend table (app/Backends.h)
    std::filesystem::path script;
    std::filesystem::path content; // empty: the installed content, else the source tree's
    std::filesystem::path dataDir; // empty: the per-user folder, or a scratch one (main.cpp)
    std::string language;          // empty: the device's
    platform::Vector2Int window{1280, 720};
    float pixelRatio = 1;         // screen pixels per point: the headless screen's, or the window's
    bool pixelRatioGiven = false; // a window has its own ratio unless --pixel-ratio says

    bool fullscreen = false;
    std::string renderer = "auto"; // auto, software or gpu
    std::string ads = "house";
    std::optional<unsigned long long> seed;

    bool Headless() const { return backend == "headless"; }

    // Returns an exit code when the program should stop (help, version, bad arguments).
    std::optional<int> Parse(int argc, char** argv);
};
