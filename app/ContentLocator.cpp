/*
 * Works out where the game's content may lie and picks the first place that exists. ForThisProcess
 * gathers the facts: the binary's folder, the build's source folder and three environment
 * variables. Candidates turns them into an ordered list without touching the disk, and Find then
 * checks that list. As the facts are plain fields, a locator can also be filled by hand and asked
 * for its candidates.
 */
#include "app/ContentLocator.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const fs::path CONTENT_UNDER_DATA_FOLDER = fs::path("saguaro") / "content";

std::string Environment(const char* name) {
    // getenv gives null for an unset variable, which must not reach std::string; from here on
    // unset and empty look the same.
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path ExecutableFolder() {
    std::error_code error;
    // When the link cannot be read the folder stays empty, and Candidates leaves out the place
    // beside the binary.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path{} : self.parent_path();
}

// Relative entries in the XDG variables are invalid and ignored, as the base directory rules
// say; an unset or empty variable means its documented default.
std::vector<fs::path> DataFolders(const ContentLocator& locator) {
    std::vector<fs::path> folders;
    fs::path home = locator.dataHome;
    if (!home.is_absolute() && fs::path(locator.home).is_absolute())
        home = fs::path(locator.home) / ".local" / "share";
    if (home.is_absolute())
        folders.push_back(home);
    std::stringstream dirs(locator.dataDirs.empty() ? "/usr/local/share:/usr/share"
                                                    : locator.dataDirs);
    // An empty entry is not absolute either, so /opt/share::lib:/usr/share yields just /opt/share
    // and /usr/share.
    for (std::string entry; std::getline(dirs, entry, ':');) {
        if (fs::path(entry).is_absolute())
            folders.emplace_back(entry);
    }
    return folders;
}

} // namespace

ContentLocator ContentLocator::ForThisProcess() {
    ContentLocator locator;
    locator.executableFolder = ExecutableFolder();
#ifdef SAGUARO_SOURCE_CONTENT_DIR
    locator.sourceTree = SAGUARO_SOURCE_CONTENT_DIR;
#endif
    locator.home = Environment("HOME");
    locator.dataHome = Environment("XDG_DATA_HOME");
    locator.dataDirs = Environment("XDG_DATA_DIRS");
    return locator;
}

std::vector<fs::path> ContentLocator::Candidates() const {
    std::vector<fs::path> candidates;
    // A binary in /opt/game/bin leads to /opt/game/share/saguaro/content.
    if (!executableFolder.empty())
        candidates.push_back(
            (executableFolder / ".." / "share" / CONTENT_UNDER_DATA_FOLDER).lexically_normal());
    // A development build reads the tree it was built from before anything installed, so an
    // installed older version never shadows the content being worked on.
    if (!sourceTree.empty())
        candidates.push_back(sourceTree);
    for (const fs::path& folder : DataFolders(*this))
        candidates.push_back(folder / CONTENT_UNDER_DATA_FOLDER);
    return candidates;
}

fs::path ContentLocator::Find() const {
    const std::vector<fs::path> candidates = Candidates();
    for (const fs::path& candidate : candidates) {
        // With an error code, a candidate that cannot be examined counts as absent instead of
        // ending the search with an exception.
        std::error_code error;
        if (fs::is_directory(candidate, error))
            return candidate;
    }
    std::string looked;
    for (const fs::path& candidate : candidates)
        looked += "\n  " + candidate.string();
    throw ContentNotFound("the game's content was not found; looked in:" + looked +
                          "\ngive its folder with --content DIR");
}
