/*
 * Turns the backend's name into a running backend's object: MakeBackend finds the row with that
 * name and calls its maker, which copies the options and folders into the settings struct of its
 * own backend. The caller owns the result.
 */
#include "app/Backends.h"

#include "platform/desktop/RendererChoice.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

std::unique_ptr<platform::Backend> MakeHeadless(const AppOptions& options,
                                                const BackendFolders& folders) {
    platform::headless::Options headless;
    headless.content = folders.content;
    headless.dataDir = folders.data;
    // Left alone when no language was given, so the default in the headless options stands.
    if (!options.language.empty())
        headless.language = options.language;
    headless.screen = options.window;
    headless.pixelRatio = options.pixelRatio;
    return std::make_unique<platform::headless::HeadlessBackend>(headless);
}

std::unique_ptr<platform::Backend> MakeSdl(const AppOptions& options,
                                           const BackendFolders& folders) {
    platform::sdl::Options sdl;
    sdl.window = options.window;
    sdl.fullscreen = options.fullscreen;
    // The result is not looked at: AppOptions::Parse lets through just auto, software and gpu.
    platform::desktop::ParseRendererChoice(options.renderer, sdl.renderer);
    sdl.languageOverride = options.language;
    sdl.content = folders.content;
    sdl.dataDir = folders.data;
    sdl.pictureCache = folders.pictureCache;
    sdl.pictureCacheBound = folders.pictureCacheBound;
    // 0 stands for "not given", which the accepted range of 0.5 to 8 cannot produce. The untouched
    // default of 1 thus becomes 0, while `--pixel-ratio 1` passes 1.
    sdl.pixelRatio = options.pixelRatioGiven ? options.pixelRatio : 0;
    sdl.shippedPictures = folders.shippedPictures;
    return std::make_unique<platform::sdl::SdlBackend>(sdl);
}

// The names must match AppOptions: "sdl" is its default and "headless" is what Headless() compares
// with.
constexpr BackendRow BACKENDS[] = {
    {"sdl", MakeSdl},           // a window, sound and the system's fonts
    {"headless", MakeHeadless}, // no devices, every step the same: scripts and tests
};

} // namespace

std::unique_ptr<platform::Backend> MakeBackend(const AppOptions& options,
                                               const BackendFolders& folders) {
    const auto row = std::find_if(std::begin(BACKENDS), std::end(BACKENDS),
                                  [&](const BackendRow& r) { return r.name == options.backend; });
    // The command line sets no name outside the table, so this catches options filled in by other
    // code.
    if (row == std::end(BACKENDS))
        throw std::invalid_argument("No backend is called \"" + options.backend + "\"");
    return row->make(options, folders);
}
