/*
 * Gives the engine its resource and preference stores, each only when its path is not empty.
 */
#include "platform/Stores.h"

#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/ResourceStore.h"
#include "platform/core/Engine.h"

namespace platform {

void InstallStores(Engine& engine, const std::filesystem::path& content,
                   const std::filesystem::path& dataDir) {
    if (!content.empty())
        engine.SetResources(std::make_unique<ResourceStore>(content));
    if (!dataDir.empty()) {
        // The folder must exist first, because SQLite creates a missing database file but not the
        // directories above it.
        std::filesystem::create_directories(dataDir);
        DataFolder::Set(dataDir);
        engine.SetPreferences(std::make_unique<PreferenceStore>(dataDir / "preferences.sqlite3"));
    }
}

} // namespace platform
