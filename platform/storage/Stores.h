#pragma once
// The two stores every run with folders has, whichever backend draws it: the packaged resources and
// the preference database in the persistent data folder (which it also sets).
#include "platform/storage/PreferenceStore.h"

#include <filesystem>

namespace platform {

class Facilities;

// An empty `content` installs no resource store, an empty `dataDir` no preference store.
void InstallStores(Facilities& facilities, const std::filesystem::path& content,
                   const std::filesystem::path& dataDir,
                   PreferenceStore::Creation creation = PreferenceStore::Creation::Immediate);

} // namespace platform
