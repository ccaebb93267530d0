#pragma once
// What the command line chooses for the SDL backend.
#include "platform/core/Maths.h"
#include "platform/desktop/RendererChoice.h"
#include "platform/render/PictureCache.h"

#include <filesystem>
#include <string>

namespace platform::sdl {

struct Options {
    Vector2Int window{1280, 720}; // in window points; the drawable may hold more pixels
    bool fullscreen = false;
    desktop::RendererChoice renderer = desktop::RendererChoice::Auto;
    std::string languageOverride;  // a BCP 47 tag that replaces the device's; "" = the device's
    std::filesystem::path content; // resource root; empty = no resource store
    std::filesystem::path dataDir; // persistent data folder; empty = no preference store
    std::filesystem::path pictureCache; // rendered pictures between runs; empty = none
    std::uintmax_t pictureCacheBound = render::PictureCache::DEFAULT_BOUND; // bytes at most
    // Screen pixels per point in place of the window's (a phone's 3 for pictures of one); 0 =
    // the window's own.
    float pixelRatio = 0;
    std::filesystem::path shippedPictures; // renderings made with the build, only read
};

} // namespace platform::sdl
