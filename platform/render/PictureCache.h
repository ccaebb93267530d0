#pragma once
// Rasterised pictures kept on disk between runs, so that a second start draws its pictures
// without rasterising them again. One file per picture and size: a small header (what it is,
// its size and pixel format, a checksum) and the raw pixel rows, which read back with one copy.
// A file that is truncated, damaged or not ours reads as missing and is removed; files are
// replaced by renaming, so a crash leaves no half-written one under a real name. The folder is
// kept under a size bound by removing the files used least recently. Renderings made when the
// game was built (the first screen's, at the default window size) may sit in a second folder
// that is only read: a fresh start finds them there instead of rasterising them.
#include "platform/core/Maths.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>

namespace platform::render {

// A 64-bit hash of bytes, for cache keys and checksums (not for security).
std::uint64_t Hash64(std::span<const std::byte> bytes, std::uint64_t seed = 0);

class PictureCache {
public:
    struct Pixels {
        Vector2Int size{};
        std::uint32_t format = 0; // the drawing backend's pixel format (SDL_PixelFormatEnum)
        void* rows = nullptr;
        int pitch = 0; // bytes from one row to the next
    };

    static constexpr std::uintmax_t DEFAULT_BOUND = 64u << 20;

    explicit PictureCache(std::filesystem::path folder, std::uintmax_t bound = DEFAULT_BOUND);

    // A folder of renderings shipped with the game, read when `folder` has none of a key and
    // never changed; empty = none.
    void ReadAlsoFrom(std::filesystem::path shipped) { m_shipped = std::move(shipped); }

    // Fills `into` (size and format as expected) from the picture stored under `key`; false
    // when there is none or it does not match.
    bool Read(std::uint64_t key, const Pixels& into);
    // Whether a picture may be stored under `key` (a file for it is there), before a reader
    // makes room for it; Read still decides whether it is whole.
    bool Has(std::uint64_t key) const;
    // Stores the picture under `key`, replacing any; failures are logged once and ignored.
    void Write(std::uint64_t key, const Pixels& from);

    std::filesystem::path FileFor(std::uint64_t key) const;
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    enum class Found { Missing, Damaged, Good };
    static Found ReadFile(const std::filesystem::path& file, std::uint64_t key, const Pixels& into);
    void Bound(std::uintmax_t incoming);

    std::filesystem::path m_folder;
    std::filesystem::path m_shipped;
    std::uintmax_t m_bound;
    std::optional<std::map<std::filesystem::path, std::uintmax_t>> m_files; // after a first scan
    bool m_warned = false;
};

} // namespace platform::render
