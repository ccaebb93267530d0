/*
 * Ties a temporary folder to an object's lifetime: made in the constructor, deleted in the
 * destructor, so the object must outlive whatever uses the folder.
 */
#include "app/ScratchDataFolder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <stdlib.h>
#include <string>

namespace fs = std::filesystem;

bool ScratchDataFolder::NeededFor(const AppOptions& options) {
    return options.dataDir.empty() && (options.Headless() || !options.script.empty());
}

ScratchDataFolder::ScratchDataFolder() {
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    // mkdtemp makes a new folder with a name nobody else holds, readable by this user only.
    std::string pattern = ((error ? fs::path("/tmp") : base) / "saguaro-run-XXXXXX").string();
    // The X's are replaced in place, so `pattern` afterwards holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary data folder " + pattern + ": " +
                                 std::strerror(errno));
    m_path = pattern;
}

ScratchDataFolder::~ScratchDataFolder() {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_path, ignored);
}
