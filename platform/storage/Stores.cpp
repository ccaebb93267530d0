/*
 * Creates the resource store and the preference store for the folders given and hands them over to
 * the facilities.
 */
#include "platform/storage/Stores.h"

#include "platform/core/Facilities.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/ResourceStore.h"

namespace platform {

void InstallStores(Facilities& facilities, const std::filesystem::path& content,
                   const std::filesystem::path& dataDir, PreferenceStore::Creation creation) {
    if (!content.empty())
        facilities.SetResources(std::make_unique<ResourceStore>(content));
    if (!dataDir.empty()) {
        // An existing folder is fine and a failure throws, so the steps below run only once the
        // folder is there.
        std::filesystem::create_directories(dataDir);
        DataFolder::Set(dataDir);
        facilities.SetPreferences(
            std::make_unique<PreferenceStore>(dataDir / "preferences.sqlite3", creation));
    }
}

} // namespace platform
