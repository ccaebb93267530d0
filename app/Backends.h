#pragma once
// The backends the game can run on, one row each: the name the options give it and how it is
// made from the options and the folders chosen for it. A new backend is one row here.
#include "app/AppOptions.h"
#include "platform/render/PictureCache.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {
class Backend;
}

// The folders a backend is given, chosen before it starts.
struct BackendFolders {
    std::filesystem::path content;
    std::filesystem::path data;
    std::filesystem::path pictureCache; // empty: no disk cache of rendered pictures
    std::uintmax_t pictureCacheBound = platform::render::PictureCache::DEFAULT_BOUND; // bytes
    std::filesystem::path shippedPictures; // the first screen's renderings made with the build
};

struct BackendRow {
    std::string_view name;
    std::unique_ptr<platform::Backend> (*make)(const AppOptions&, const BackendFolders&);
};

// The backend `options.backend` names; std::invalid_argument for a name no row has.
std::unique_ptr<platform::Backend> MakeBackend(const AppOptions& options,
                                               const BackendFolders& folders);
