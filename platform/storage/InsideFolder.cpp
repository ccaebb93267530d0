/*
 * Resolves both paths through their links and compares them component by component; a path that
 * cannot be resolved counts as outside.
 */
#include "platform/storage/InsideFolder.h"

#include <algorithm>

namespace platform {

bool ResolvesInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::error_code error;
    const auto root = std::filesystem::weakly_canonical(folder, error);
    if (error)
        return false;
    const auto real = std::filesystem::weakly_canonical(path, error);
    if (error)
        return false;
    // Whole components are compared, so "/data/ab" is not inside "/data/a" although the text
    // begins alike.
    const auto [rootEnd, realAt] =
        std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    // A root written with a trailing slash can end in an empty component, which the path need not
    // match.
    return rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty());
}

} // namespace platform
