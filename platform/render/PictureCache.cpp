/*
 * Stores pictures as files named after their key and reads them back into memory the caller
 * provides. Read tries the cache's own folder first and the shipped one when no file can be opened
 * there, accepting a picture only if its header, length and checksum all match. Write makes room
 * through Bound, fills a temporary file and renames it into place. The file dates serve as the
 * record of last use: Read renews them and Bound removes the oldest first. m_files mirrors the
 * folder's files and sizes, so whatever adds or removes a picture must update it too.
 */
#include "platform/render/PictureCache.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace platform::render {
namespace {

constexpr std::array<char, 8> MAGIC{'S', 'A', 'G', 'P', 'I', 'X', '0', '1'};
constexpr const char* EXTENSION = ".pixels";
// Keeps a row within 16384 * 4 = 65536 bytes, so the cast to int in Usable cannot overflow.
constexpr int LARGEST_SIDE = 16384;

// Goes to disk as raw bytes, so changing a field changes the file format. `reserved` fills the
// four bytes that would otherwise be padding before the 8-byte aligned checksum.
struct Header {
    std::array<char, 8> magic = MAGIC;
    std::uint64_t key = 0;
    std::uint32_t width = 0, height = 0, format = 0, reserved = 0;
    std::uint64_t checksum = 0;
};
static_assert(sizeof(Header) == 40);

// Four bytes a pixel whatever `format` says, so only formats of that size may be stored.
std::size_t RowBytes(const PictureCache::Pixels& p) {
    return static_cast<std::size_t>(p.size.x) * 4;
}

// Each row's hash seeds the next, so the order of rows counts. Bytes between the row's end and the
// pitch are left out: the same picture gives the same sum at another pitch.
std::uint64_t Checksum(const PictureCache::Pixels& p) {
    std::uint64_t sum = 0;
    for (int y = 0; y < p.size.y; ++y)
        sum = Hash64({static_cast<const std::byte*>(p.rows) + static_cast<std::size_t>(y) * p.pitch,
                      RowBytes(p)},
                     sum);
    return sum;
}

bool Usable(const PictureCache::Pixels& p) {
    return p.rows && p.size.x > 0 && p.size.y > 0 && p.size.x <= LARGEST_SIDE &&
           p.size.y <= LARGEST_SIDE && p.pitch >= static_cast<int>(RowBytes(p));
}

// A half-written file that no running game is still writing.
bool Stale(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    // A file whose date cannot be read does not count as stale and is left alone.
    return !error && fs::file_time_type::clock::now() - written > std::chrono::minutes(1);
}

} // namespace

std::uint64_t Hash64(std::span<const std::byte> bytes, std::uint64_t seed) {
    constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15ull;
    // The length goes in first because the tail below is filled up with zeros: without it, a short
    // tail and the same tail with a zero byte added would hash alike.
    std::uint64_t h = seed ^ (bytes.size() * MULTIPLIER);
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * MULTIPLIER;
        h ^= h >> 31;
    }
    std::uint64_t tail = 0;
    const std::span<const std::byte> rest = bytes.subspan(i);
    if (!rest.empty())
        std::memcpy(&tail, rest.data(), rest.size());
    h = (h ^ tail) * MULTIPLIER;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

PictureCache::PictureCache(fs::path folder, std::uintmax_t bound)
    : m_folder(std::move(folder)), m_bound(bound) {}

fs::path PictureCache::FileFor(std::uint64_t key) const {
    // Sixteen hex digits and the closing zero: key 255 becomes 00000000000000ff.
    std::array<char, 17> name{};
    std::snprintf(name.data(), name.size(), "%016llx", static_cast<unsigned long long>(key));
    return m_folder / (std::string(name.data()) + EXTENSION);
}

PictureCache::Found PictureCache::ReadFile(const fs::path& file, std::uint64_t key,
                                           const Pixels& into) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Found::Missing;
    Header header;
    const std::size_t row = RowBytes(into);
    std::error_code error;
    // The length is compared first, so a truncated or overlong file is refused before its pixels
    // are read. When the size cannot be read, the error value does not match either.
    const bool whole = fs::file_size(file, error) == sizeof(Header) + row * into.size.y;
    bool good = whole && in.read(reinterpret_cast<char*>(&header), sizeof header) &&
                header.magic == MAGIC && header.key == key &&
                header.width == static_cast<std::uint32_t>(into.size.x) &&
                header.height == static_cast<std::uint32_t>(into.size.y) &&
                header.format == into.format;
    // Rows go straight into the caller's memory and the checksum is taken there afterwards, so
    // after any result but Good its contents must not be used.
    for (int y = 0; good && y < into.size.y; ++y)
        good = static_cast<bool>(
            in.read(static_cast<char*>(into.rows) + static_cast<std::size_t>(y) * into.pitch,
                    static_cast<std::streamsize>(row)));
    return good && Checksum(into) == header.checksum ? Found::Good : Found::Damaged;
}

bool PictureCache::Read(std::uint64_t key, const Pixels& into) {
    if (!Usable(into))
        return false;
    const fs::path file = FileFor(key);
    std::error_code error;
    switch (ReadFile(file, key, into)) {
    case Found::Good:
        fs::last_write_time(file, fs::file_time_type::clock::now(), error); // recently used
        return true;
    case Found::Damaged:
        Log::Warning("The cached picture " + file.string() + " is damaged: drawing it again");
        fs::remove(file, error);
        // Otherwise Bound would go on counting bytes that are no longer on disk.
        if (m_files)
            m_files->erase(file);
        return false;
    case Found::Missing:
        break;
    }
    if (m_shipped.empty())
        return false;
    const fs::path shipped = m_shipped / file.filename();
    const Found found = ReadFile(shipped, key, into);
    // Only logged: the shipped folder is never written to, so the file stays and its date is not
    // renewed.
    if (found == Found::Damaged)
        Log::Warning("The shipped picture " + shipped.string() + " is damaged: drawing it");
    return found == Found::Good;
}

bool PictureCache::Has(std::uint64_t key) const {
    std::error_code error;
    const fs::path file = FileFor(key);
    return fs::exists(file, error) ||
           (!m_shipped.empty() && fs::exists(m_shipped / file.filename(), error));
}

void PictureCache::Write(std::uint64_t key, const Pixels& from) {
    if (!Usable(from))
        return;
    const std::size_t bytes = sizeof(Header) + RowBytes(from) * from.size.y;
    std::error_code error;
    fs::create_directories(m_folder, error);
    // Must come before the entry is recorded at the end, since the first call creates m_files, and
    // after the folder is made, so that there is one to scan.
    Bound(bytes);
    Header header;
    header.key = key;
    header.width = static_cast<std::uint32_t>(from.size.x);
    header.height = static_cast<std::uint32_t>(from.size.y);
    header.format = from.format;
    header.checksum = Checksum(from);
    const fs::path file = FileFor(key);
    fs::path temporary = file;
    // The process number keeps two running games from writing to the same temporary file. It also
    // makes the extension start with .tmp, which is how Bound recognises leftovers.
    temporary += ".tmp" + std::to_string(getpid());
    bool ok = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        ok = static_cast<bool>(out.write(reinterpret_cast<const char*>(&header), sizeof header));
        for (int y = 0; ok && y < from.size.y; ++y)
            ok = static_cast<bool>(out.write(static_cast<const char*>(from.rows) +
                                                 static_cast<std::size_t>(y) * from.pitch,
                                             static_cast<std::streamsize>(RowBytes(from))));
        // Buffered bytes may reach the disk only now, so a full disk can show first at the close;
        // the result is checked again before the rename.
        out.close();
        ok = ok && !out.fail();
    }
    if (ok) {
        fs::rename(temporary, file, error);
        ok = !error;
    }
    if (!ok) {
        fs::remove(temporary, error);
        if (!m_warned)
            Log::Warning("Could not keep a drawn picture in " + m_folder.string() +
                         ": pictures are drawn again at every start");
        m_warned = true;
        return;
    }
    (*m_files)[file] = bytes;
}

void PictureCache::Bound(std::uintmax_t incoming) {
    std::error_code error;
    // The folder is scanned once; after that Read and Write keep the map current. Files that other
    // processes add later are not counted.
    if (!m_files) {
        m_files.emplace();
        for (fs::directory_iterator it(m_folder, error), end; !error && it != end;
             it.increment(error)) {
            const fs::path& path = it->path();
            if (path.extension() == EXTENSION && it->is_regular_file(error))
                (*m_files)[path] = it->file_size(error);
            else if (path.extension().string().starts_with(".tmp") && Stale(path))
                fs::remove(path, error); // left by a run that ended while writing
        }
    }
    // With a bound of 100, files of 40 (older) and 50 and 30 incoming, the total is 120; removing
    // the 40 leaves 80 and the 50 stays.
    std::uintmax_t total = incoming;
    for (const auto& [path, size] : *m_files)
        total += size;
    if (total <= m_bound)
        return;
    std::vector<std::pair<fs::file_time_type, fs::path>> byAge;
    // A date that cannot be read comes back as the earliest possible time, so that file is removed
    // first.
    for (const auto& [path, size] : *m_files)
        byAge.emplace_back(fs::last_write_time(path, error), path);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [time, path] : byAge) {
        if (total <= m_bound)
            break;
        total -= (*m_files)[path];
        fs::remove(path, error);
        m_files->erase(path);
    }
}

} // namespace platform::render
