/*
 * Reads the command line with CLI11 and fills an AppOptions from it. Most options are bound
 * straight to members, while window size and seed arrive as text and are converted after
 * app.parse, when the data folder is also tried with a real write. Parse returns nothing when the
 * game may start, and otherwise the exit code to leave with. Later checks rely on the earlier
 * ones: the script and headless rules read members that parsing has just filled.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <iostream>
#include <regex>
#include <unistd.h>

#ifndef SAGUARO_VERSION
#define SAGUARO_VERSION "dev"
#endif

namespace {
// Two to five digits a side keep each number at 99999 or less, so stoi cannot overflow. "1280x720"
// gives {1280, 720}; "5x720" or "1280 x 720" is refused and leaves `out` as it was.
bool ParseWindow(const std::string& text, platform::Vector2Int& out) {
    static const std::regex shape(R"((\d{2,5})x(\d{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, shape))
        return false;
    out = {std::stoi(m[1]), std::stoi(m[2])};
    return true;
}

// A seed is a whole number that fits 64 bits; a sign or a number past the largest is refused
// rather than quietly turned into another seed.
bool ParseSeed(const std::string& text, unsigned long long& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // 18446744073709551615 is accepted; one more makes from_chars report out of range, and `out`
    // keeps its old value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// The folder the progress goes to must take a file: made when missing, then tried. A disk
// that is full only now is no reason to stop: the game plays on and saves once there is room.
std::string DataDirProblem(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that exists already is no error here. An empty string means "no problem", which is
    // also the answer for a full disk.
    if (error)
        return error.value() == ENOSPC ? std::string() : error.message();
    const std::filesystem::path probe = folder / ".saguaro-write-test";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int fault = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // Opening may succeed where storing data does not, so one byte is really written.
        if (::write(fd, "x", 1) != 1)
            fault = errno;
        // Some file systems report a failed write only at close. An earlier fault is kept, as it
        // came first.
        if (::close(fd) != 0 && fault == 0)
            fault = errno;
        // The outcome is already in `fault`, so a failed removal does not change the answer.
        std::filesystem::remove(probe, error);
    }
    return fault == 0 || fault == ENOSPC ? std::string() : "a file cannot be written there";
}
} // namespace

std::optional<int> AppOptions::Parse(int argc, char** argv) {
    CLI::App app{"Saguaro: turn the pipes, water the cactus."};
    app.set_version_flag("--version", std::string("saguaro ") + SAGUARO_VERSION);
    // Hides the member of the same name, hence `this->window` further down.
    std::string window;
    app.add_flag_callback(
        "--headless", [this] { backend = "headless"; },
        "Run without a window on the deterministic backend");
    app.add_option("--script", script, "Feed the input of a script file (see docs/scripting.md)")
        ->check(CLI::ExistingFile);
    app.add_option("--content", content, "Folder of the game's packaged content")
        ->check(CLI::ExistingDirectory);
    CLI::Option* dataDirOption = app.add_option(
        "--data-dir", dataDir,
        "Folder for the saved progress (default: the per-user folder; for a script or "
        "--headless, a fresh temporary folder removed at exit)");
    app.add_option("--language", language,
                   "Device language as a tag, e.g. de, ja, ar (default: the system's)");
    app.add_option("--window", window, "Window size WIDTHxHEIGHT (default 1280x720)");
    // Kept to ask later whether the option was given: the value alone cannot tell `--pixel-ratio
    // 1` from the default 1.
    CLI::Option* ratioOption =
        app.add_option("--pixel-ratio", pixelRatio,
                       "Screen pixels per point, as a phone's 3 (headless default 1; a window's "
                       "own otherwise)")
            ->check(CLI::Range(0.5f, 8.0f));
    app.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 toggles)");
    app.add_option("--renderer", renderer,
                   "Drawing: auto (software unless the machine has a GPU), software or gpu")
        ->check(CLI::IsMember({"auto", "software", "gpu"}));
    app.add_option("--ads", ads, "Adverts: house (in-house interstitials) or off")
        ->check(CLI::IsMember({"house", "off"}));
    // Taken as text so that ParseSeed, not the library's own number conversion, decides what
    // counts as a seed.
    std::string seedText;
    CLI::Option* seedOption = app.add_option(
        "--seed", seedText,
        "Seed of the random generator and of the first endless board, 0 to 2^64 - 1");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version also arrive as exceptions; exit prints what belongs to each and returns
        // its code, 0 for those two.
        return app.exit(e);
    }
    if (!window.empty() && !ParseWindow(window, this->window)) {
        std::cerr << "error: --window takes WIDTHxHEIGHT, for example 1280x720\n";
        return 2;
    }
    pixelRatioGiven = ratioOption->count() > 0;
    if (seedOption->count() > 0) {
        unsigned long long value = 0;
        if (!ParseSeed(seedText, value)) {
            std::cerr << "error: --seed takes a whole number from 0 to 18446744073709551615, not \""
                      << seedText << "\"\n";
            return 2;
        }
        seed = value;
    }
    // Counting tells an empty folder name given on purpose from an option left out; both leave
    // `dataDir` empty.
    if (dataDirOption->count() > 0) {
        if (dataDir.empty()) {
            std::cerr << "error: --data-dir needs a folder; without it the per-user folder is "
                         "used\n";
            return 2;
        }
        if (const std::string problem = DataDirProblem(dataDir); !problem.empty()) {
            std::cerr << "error: --data-dir " << dataDir.string()
                      << " cannot hold the saved progress: " << problem << "\n";
            return 2;
        }
    }
    if (Headless() && script.empty()) {
        std::cerr << "error: --headless plays a script: give it --script FILE\n";
        return 2;
    }
    // A script played in a window gets 1600x900 unless --window was given; a headless one keeps
    // the 1280x720 default.
    if (!script.empty() && !Headless() && window.empty())
        this->window = {1600, 900};
    return std::nullopt;
}
