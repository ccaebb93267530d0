/*
 * Keeps one process-wide path in a function-local static that is built on first use; an empty path
 * means unset, so Set must run before Get.
 */
#include "platform/storage/DataFolder.h"

#include <stdexcept>

namespace platform::DataFolder {
namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
} // namespace

const std::filesystem::path& Get() {
    if (Folder().empty())
        throw std::logic_error("No persistent data folder is set");
    return Folder();
}

void Set(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

bool IsSet() {
    return !Folder().empty();
}

} // namespace platform::DataFolder
