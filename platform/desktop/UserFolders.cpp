/*
 * Picks folders from the XDG variables first and HOME second. The data folder is created on the
 * way and replaced by one under the working directory when that fails, while the cache folder is
 * only named here, not made.
 */
#include "platform/desktop/UserFolders.h"

#include "platform/core/Log.h"
#include "platform/render/PictureCache.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

// An environment variable naming an absolute folder; relative or empty ones are ignored, as
// the XDG base directory rules ask.
std::optional<fs::path> AbsoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !fs::path(value).is_absolute())
        return std::nullopt;
    return fs::path(value);
}

// Makes `folder` and the folders above it that are missing, readable by the owner only.
bool MakePrivateFolder(const fs::path& folder, std::error_code& error) {
    // A folder that exists already keeps its permissions; only those made below become owner-only.
    if (fs::is_directory(folder, error))
        return true;
    // Parents come first because create_directory makes a single level. The root is its own
    // parent, so comparing the two ends the recursion there.
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !MakePrivateFolder(folder.parent_path(), error))
        return false;
    // A false result without an error means the folder appeared since the check above, which is no
    // failure.
    if (!fs::create_directory(folder, error) && error)
        return false;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return !error;
}

} // namespace

fs::path DefaultDataFolder() {
    std::optional<fs::path> base = AbsoluteFolder("XDG_DATA_HOME");
    if (!base)
        if (const auto home = AbsoluteFolder("HOME"))
            base = *home / ".local" / "share";
    std::error_code error;
    if (base) {
        const fs::path folder = *base / "saguaro" / "saguaro";
        if (MakePrivateFolder(folder, error))
            return folder;
    }
    fs::path fallback = fs::current_path() / "saguaro-data";
    // With a base, making the folder failed and `error` says why; without one nothing was tried,
    // so `error` has no message to give.
    Log::Warning("The system gives no data folder (" +
                 (base ? error.message() : std::string("neither XDG_DATA_HOME nor HOME is set")) +
                 "): using " + fallback.string());
    return fallback;
}

fs::path PictureCacheFolder(const fs::path& chosenDataDir) {
    if (!chosenDataDir.empty())
        return chosenDataDir / "cache" / "pictures";
    if (const auto cache = AbsoluteFolder("XDG_CACHE_HOME"))
        return *cache / "saguaro" / "pictures";
    if (const auto home = AbsoluteFolder("HOME"))
        return *home / ".cache" / "saguaro" / "pictures";
    return {};
}

std::uintmax_t PictureCacheBound() {
    return render::PictureCache::DEFAULT_BOUND;
}

} // namespace platform::desktop
