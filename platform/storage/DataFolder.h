#pragma once
// The persistent data folder: the app's private writable folder (the preference store and the
// saved image files live there). The app sets it at start-up; tests point it at a temp folder.
#include <filesystem>

namespace platform::DataFolder {

// Throws std::logic_error when no folder has been set.
const std::filesystem::path& Get();
void Set(std::filesystem::path folder);
bool IsSet();

} // namespace platform::DataFolder
