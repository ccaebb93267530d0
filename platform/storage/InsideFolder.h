#pragma once
// Whether a path really lies inside a folder once every link on the way is followed: a name
// can stay inside while a link inside the folder leads out of it.
#include <filesystem>

namespace platform {

// True when `path` (which need not exist yet) resolves to `folder` or somewhere below it.
bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& path);

} // namespace platform
