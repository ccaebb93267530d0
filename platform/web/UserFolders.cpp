// The browser's folders: the data folder lives under /libsdl, which the page keeps in
// IndexedDB between visits (page/persist.js), at the place earlier versions used; rendered
// pictures are not cached, since the page's files live in memory anyway.
#include "platform/desktop/UserFolders.h"

#include "platform/core/Log.h"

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
    return {};
}

} // namespace platform::desktop
