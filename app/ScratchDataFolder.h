#pragma once
// A scripted or headless run keeps its progress in a fresh folder of its own unless
// --data-dir names one, so that it never touches the player's progress. The folder is made
// private to the user and removed, with all it holds, when the run ends.
#include "app/AppOptions.h"

#include <filesystem>

class ScratchDataFolder {
public:
    // A run that plays a script or runs headless, with no --data-dir.
    static bool NeededFor(const AppOptions& options);

    // Throws std::runtime_error when no folder can be made under the system's temporary folder.
    ScratchDataFolder();
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
