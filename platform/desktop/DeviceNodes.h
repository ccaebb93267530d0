#pragma once
// Whether the system shows a kind of device, read from its device folder without opening
// anything: a sound card's PCM nodes in /dev/snd, a GPU's render nodes in /dev/dri.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform::desktop {

// True when `folder` holds an entry whose name begins with `prefix`; false when it holds none
// or cannot be read.
inline bool HasEntryStartingWith(const std::filesystem::path& folder, std::string_view prefix) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->path().filename().string().starts_with(prefix))
            return true;
    return false;
}

} // namespace platform::desktop
