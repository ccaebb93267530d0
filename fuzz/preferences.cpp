// Any bytes as the preference file: the store opens (moving a file that is not ours aside),
// reads, writes and closes without a memory error, however damaged the file is.
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = [] {
        fs::path dir = fs::temp_directory_path() / ("saguaro-fuzz-" + std::to_string(getpid()));
        fs::create_directories(dir);
        return dir;
    }();
    static platform::LogCapture quiet; // the warnings of moved-aside files, every input
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    const fs::path file = folder / "preferences.sqlite3";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        platform::PreferenceStore store(file);
        (void)store.GetInt("K@@Z<XXxAACVV.AA00ZaZAASCRA");
        (void)store.GetString("setting_audio_off");
        store.BeginBatch();
        store.SetInt("fuzz", 1);
        store.SetString("fuzz text", "x");
        store.EndBatch();
        store.DeleteKey("fuzz");
    }
    quiet.Clear();
    return 0;
}
