// The browser's folders: the data folder lives under /libsdl, which the page keeps in
// IndexedDB between visits (page/persist.js), at the place earlier versions used. Rendered
// pictures go to a folder of their own that the page keeps apart from it, in a database of its
// own, so that they can neither delay nor endanger the progress; under node (the tests) there
// is none.
#include "platform/desktop/UserFolders.h"

#include "platform/core/Log.h"

#include <emscripten.h>

#include <system_error>

namespace platform::desktop {

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path folder = "/libsdl/saguaro/saguaro";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Log::Warning("Cannot make the data folder " + folder.string() + " (" + error.message() +
                     ")");
    return folder;
}

std::filesystem::path PictureCacheFolder(const std::filesystem::path&) {
    // The folder page/persist.js keeps, when the game runs on that page.
    const bool kept = EM_ASM_INT({ return Module.saguaroKeepsPictures ? 1 : 0; }) != 0;
    return kept ? std::filesystem::path("/saguaro-pictures") : std::filesystem::path();
}

// Every start reads the whole folder back before the game's main: a first screen's renderings
// on a phone (1080 x 1920 pixels) are some 12 MB, and a few screens more fit.
std::uintmax_t PictureCacheBound() {
    return 32u << 20;
}

} // namespace platform::desktop
