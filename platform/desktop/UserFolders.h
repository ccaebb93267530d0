#pragma once
// Where the game keeps its files for the player: the persistent data folder (the preference
// store, saved pictures) and the cache of rendered pictures. Chosen by the app before any
// backend starts, so every backend (and a headless run) finds the same folders. The browser
// replaces UserFolders.cpp with its own (platform/web).
#include <cstdint>
#include <filesystem>

namespace platform::desktop {

// The per-user data folder of the game, created if missing (owner-only): on Linux
// $XDG_DATA_HOME/saguaro/saguaro/, by default ~/.local/share/saguaro/saguaro/ (the folder
// earlier versions used, so a player's progress is found again). A folder under the working
// directory, with a warning, when the system gives none or it cannot be made.
std::filesystem::path DefaultDataFolder();

// Where rendered pictures are kept between runs: in the cache area of a data folder given on
// the command line (so a run with a folder of its own shares nothing with others), otherwise in
// the user's cache folder ($XDG_CACHE_HOME/saguaro/pictures, by default under ~/.cache). Empty,
// so no disk cache, when no folder is known. In the browser a folder of the page's, kept in
// IndexedDB (platform/web/UserFolders.cpp).
std::filesystem::path PictureCacheFolder(const std::filesystem::path& chosenDataDir);
// How many bytes of renderings that folder keeps at most.
std::uintmax_t PictureCacheBound();

} // namespace platform::desktop
