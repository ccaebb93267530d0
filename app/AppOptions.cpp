#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <regex>

#ifndef SAGUARO_VERSION
#define SAGUARO_VERSION "dev"
#endif

namespace {
bool ParseWindow(const std::string& text, platform::Vector2Int& out) {
    static const std::regex shape(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, shape))
        return false;
    out = {std::stoi(m[1]), std::stoi(m[2])};
    return true;
}
} // namespace

std::optional<int> AppOptions::Parse(int argc, char** argv) {
    CLI::App app{"Saguaro: turn the pipes, water the cactus."};
    app.set_version_flag("--version", std::string("saguaro ") + SAGUARO_VERSION);
    std::string window;
    app.add_flag("--headless", headless, "Run without a window on the deterministic backend");
    app.add_option("--script", script, "Feed the input of a script file (see docs/scripting.md)")
        ->check(CLI::ExistingFile);
    app.add_option("--content", content, "Folder of the game's packaged content")
        ->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", dataDir,
                   "Folder for the saved progress (default: the per-user folder)");
    app.add_option("--language", language,
                   "Device language as a tag, e.g. de, ja, ar (default: the system's)");
    app.add_option("--window", window, "Window size WIDTHxHEIGHT (default 1280x720)");
    app.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 toggles)");
    app.add_option("--renderer", renderer,
                   "Drawing: auto (software unless the machine has a GPU), software or gpu")
        ->check(CLI::IsMember({"auto", "software", "gpu"}));
    app.add_option("--ads", ads, "Adverts: house (in-house interstitials) or off")
        ->check(CLI::IsMember({"house", "off"}));
    app.add_option("--seed", seed, "Seed of the random generator");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (!window.empty() && !ParseWindow(window, this->window)) {
        std::cerr << "error: --window takes WIDTHxHEIGHT, for example 1280x720\n";
        return 2;
    }
    if (headless && script.empty()) {
        std::cerr << "error: --headless plays a script: give it --script FILE\n";
        return 2;
    }
    if (!script.empty() && !headless && window.empty())
        this->window = {1600, 900};
    return std::nullopt;
}
