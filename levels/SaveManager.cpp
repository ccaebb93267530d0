/*
 * Moves progress values in and out of the engine's preference store, and pictures in and out of
 * the data folder. A date goes through SaveInt and LoadInt part by part, so its numbers take the
 * same shift as other ints. File names given by callers pass FullPath before the disk is touched.
 * Nothing is cached here: the store is looked up on each use, and writes that belong together need
 * a Transaction around them.
 */
#include "levels/SaveManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/InsideFolder.h"
#include "platform/storage/PreferenceStore.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

platform::PreferenceStore& Store() {
    return platform::Engine::Current().GetFacilities().GetPreferences();
}

// The shift wraps around in 32 bits both ways, so every int survives the round trip.
int Shift(int value, std::int64_t by) {
    // Unsigned, because signed overflow is undefined. Saving the smallest int, -2147483648, stores
    // 2146749535, and loading brings it back.
    return static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(by));
}

// For error messages; parts are not padded, so it reads like 2024-3-5 7:4:0.
std::string DateText(const SaveManager::DateTime& d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) +
           " " + std::to_string(d.hour) + ":" + std::to_string(d.minute) + ":" +
           std::to_string(d.second);
}

std::vector<std::uint8_t> ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Throws, where LoadTexture2D logs and returns empty.
    if (!in)
        throw std::runtime_error("Couldn't open file " + file);
    return SaveManager::ReadFully(in);
}

} // namespace

// --- values ----------------------------------------------------------------------------

SaveManager::Transaction::Transaction() : m_exceptions(std::uncaught_exceptions()) {
    // The count of exceptions in flight is taken first, for the destructor to compare with.
    Store().BeginBatch();
}

SaveManager::Transaction::~Transaction() {
    // A higher count means this scope is being left by a new exception. Testing for any exception
    // at all would also cancel a good transaction that was opened while an earlier exception was
    // unwinding.
    if (std::uncaught_exceptions() > m_exceptions)
        Store().CancelBatch();
    else
        Store().EndBatch();
}

void SaveManager::SaveInt(const std::string& key, int value) {
    // A value of 5 is stored as -734108, and 0 as -734113.
    Store().SetInt(key, Shift(value, -INT_OFFSET));
}

int SaveManager::LoadInt(const std::string& key) {
    // A row of another kind is none of ours: it reads as missing, and is replaced by the 0.
    const auto stored = Store().FindInt(key);
    if (!stored) {
        // From here on HasKey is true for this key, so a caller who must tell missing from zero
        // has to ask HasKey before loading.
        SaveInt(key, 0);
        return 0;
    }
    return Shift(*stored, INT_OFFSET);
}

// Adds value to what is stored. Shift serves as a wrapping addition here, and a missing key counts
// as 0.
void SaveManager::ModifyInt(const std::string& key, int value) {
    SaveInt(key, Shift(value, LoadInt(key)));
}

void SaveManager::SaveFloat(const std::string& key, float value) {
    // 0.5 is stored as 12.125. The sum is rounded to a float, so other values may come back
    // differing in their last digits; compare them with a tolerance.
    Store().SetFloat(key, value + _encodeValue);
}

float SaveManager::LoadFloat(const std::string& key) {
    const auto stored = Store().FindFloat(key);
    if (!stored) {
        SaveFloat(key, 0);
        return 0;
    }
    return *stored - _encodeValue;
}

void SaveManager::ModifyFloat(const std::string& key, float value) {
    SaveFloat(key, LoadFloat(key) + value);
}

void SaveManager::SaveString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}

std::string SaveManager::LoadString(const std::string& key) {
    return Store().GetString(key);
}

bool SaveManager::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

void SaveManager::Remove(const std::string& key) {
    Store().DeleteKey(key);
}

void SaveManager::ResetAll() {
    // Empties the whole store, not just the keys that ProgressKeys lists.
    Store().DeleteAll();
}

// --- dates -----------------------------------------------------------------------------

SaveManager::DateTime
SaveManager::DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // Floor rounds towards the past, which keeps times before 1970 right: half a second before the
    // epoch becomes 23:59:59 on 31 December 1969.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day date{days};
    // What is left after the whole days is the time since midnight, never negative because days
    // was floored.
    const hh_mm_ss clock{seconds - days};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

bool SaveManager::DateTime::IsValid() const {
    using namespace std::chrono;
    // Checked on the plain ints first, because the chrono types hold small numbers only and could
    // turn an out-of-range int into a plausible one.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    const year_month_day date{std::chrono::year{year},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The calendar check knows month lengths and leap years: 29 February passes in 2024 and fails
    // in 2023.
    return date.ok() && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
           second <= 59;
}

void SaveManager::SaveDate(const std::string& key, const DateTime& date) {
    // Checked before the first write, so a refused date leaves the stored one untouched.
    if (!date.IsValid())
        throw std::invalid_argument("Cannot save " + DateText(date) + " under \"" + key +
                                    "\": not a valid date");
    // A valid year is at least 1, which leaves 0 free to mean "no date" in LoadDate. These are six
    // separate writes; a Transaction around the call makes them land together.
    SaveInt(yearKey + key, date.year);
    SaveInt(monthKey + key, date.month);
    SaveInt(dayKey + key, date.day);
    SaveInt(hourKey + key, date.hour);
    SaveInt(minuteKey + key, date.minute);
    SaveInt(secondKey + key, date.second);
}

SaveManager::DateTime SaveManager::LoadDate(const std::string& key) {
    const int year = LoadInt(yearKey + key);
    // A missing year loads as 0. Returning now keeps the other five reads from creating rows of
    // their own.
    if (year == 0)
        return DateTime::Min();
    DateTime date;
    date.year = year;
    date.month = LoadInt(monthKey + key);
    date.day = LoadInt(dayKey + key);
    date.hour = LoadInt(hourKey + key);
    date.minute = LoadInt(minuteKey + key);
    date.second = LoadInt(secondKey + key);
    // A missing month or day loads as 0 and is caught here.
    if (!date.IsValid())
        throw std::runtime_error("The date stored under \"" + key +
                                 "\" is not a valid date: " + DateText(date));
    return date;
}

// --- image files -----------------------------------------------------------------------

std::string SaveManager::FullPath(const std::string& fileName) {
    // Names come from game code, but a name that climbs out of the data folder would let a
    // save overwrite or delete any file the app can reach, so such names are refused outright.
    const fs::path name{fileName};
    if (fileName.empty())
        throw std::invalid_argument("Image file name is empty");
    // All three tests matter: on Windows "C:x" has a root name and "\x" a root directory, yet
    // neither is absolute, and joining either could drop the data folder.
    if (name.is_absolute() || name.has_root_name() || name.has_root_directory())
        throw std::invalid_argument(
            "Image file name \"" + fileName +
            "\" is absolute; image files live inside the persistent data folder");
    // Whole parts are compared, so "a..b.png" passes, while "a/../b.png" is refused even though it
    // would stay inside.
    for (const auto& part : name) {
        if (part == "..")
            throw std::invalid_argument(
                "Image file name \"" + fileName +
                "\" contains \"..\"; image files cannot leave the persistent data folder");
    }
    const fs::path full = platform::DataFolder::Get() / name;
    // The checks above see only the text of the name; links show up only once the joined path is
    // resolved.
    if (!platform::ResolvesInside(platform::DataFolder::Get(), full))
        throw std::invalid_argument("Image file name \"" + fileName +
                                    "\" leads out of the persistent data folder through a link");
    return platform::DataFolder::Get().string() + "/" + fileName;
}

platform::Texture SaveManager::SpriteToTexture2D(const platform::Sprite& sprite) {
    if (!sprite)
        throw std::invalid_argument("SpriteToTexture2D needs a sprite");
    const auto decoded =
        platform::Engine::Current().GetFacilities().GetImages().Decode(ReadBytes(sprite->file));
    if (!decoded)
        throw std::runtime_error("Cannot decode picture file " + sprite->file);
    const platform::Texture& source = *decoded;
    // A rectangle without width or height stands for the whole picture, and its position is then
    // ignored.
    const bool whole = sprite->rectWidth <= 0 || sprite->rectHeight <= 0;
    const int x = whole ? 0 : static_cast<int>(sprite->rectX);
    const int y = whole ? 0 : static_cast<int>(sprite->rectY);
    const int width = whole ? source.width : static_cast<int>(sprite->rectWidth);
    const int height = whole ? source.height : static_cast<int>(sprite->rectHeight);
    // Must come before the copy, which would otherwise read outside the source pixels.
    if (x < 0 || y < 0 || x + width > source.width || y + height > source.height)
        throw std::out_of_range("The sprite's rectangle lies outside its picture " + sprite->file);

    platform::Texture texture;
    texture.width = width;
    texture.height = height;
    texture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The rectangle counts rows from the bottom, the pixel rows run from the top.
    const int top = source.height - (y + height);
    // In a picture 100 rows high, a rectangle with y 10 and height 20 gives top 70, so rows 70 to
    // 89 are copied. Row by row, because source rows may be wider; a pixel is four bytes.
    for (int row = 0; row < height; ++row) {
        const auto from =
            (static_cast<std::size_t>(top + row) * static_cast<std::size_t>(source.width) +
             static_cast<std::size_t>(x)) *
            4;
        const auto to = static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4;
        std::copy_n(source.rgba.begin() + static_cast<std::ptrdiff_t>(from),
                    static_cast<std::size_t>(width) * 4,
                    texture.rgba.begin() + static_cast<std::ptrdiff_t>(to));
    }
    return texture;
}

bool SaveManager::SaveSpriteToFile(const platform::Sprite& sprite, const std::string& fileName) {
    FullPath(fileName); // refuse a bad name before any work
    return SaveTextureToFile(SpriteToTexture2D(sprite), fileName);
}

// Failures are thrown, so the result is true whenever it returns.
bool SaveManager::SaveTextureToFile(const platform::Texture& texture, const std::string& fileName) {
    const fs::path path{FullPath(fileName)};
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // Encoded before any file is opened, so a failure here leaves no partial file.
    const std::vector<std::uint8_t> bytes =
        platform::Engine::Current().GetFacilities().GetImages().EncodePNG(texture);
    // Written beside and renamed over, so a crash mid-write keeps the previous picture whole.
    fs::path partial = path;
    // Gives "pic.png.partial" in the same folder, which keeps the rename within one file system.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes, so a full disk shows in the stream state before the test below. Left to
        // the destructor, the error would go unseen and a cut-off file would replace the good one.
        out.close();
        if (!out)
            throw std::runtime_error("Couldn't write file " + path.string());
    }
    fs::rename(partial, path);
    return true;
}

std::optional<platform::Texture> SaveManager::LoadTexture2D(const std::string& fileName,
                                                            int /*width*/, int /*height*/) {
    const std::string path = FullPath(fileName);
    std::error_code error;
    std::ifstream in;
    // Opening a folder can succeed on some systems and fail only on reading, so anything but a
    // regular file counts as not opened. With the error code a failed check gives false instead of
    // throwing.
    if (fs::is_regular_file(path, error))
        in.open(path, std::ios::binary);
    if (!in.is_open()) {
        platform::Log::Error("Couldn't open file " + path);
        return std::nullopt;
    }
    auto image = platform::Engine::Current().GetFacilities().GetImages().Decode(ReadFully(in));
    if (!image)
        platform::Log::Error("Couldn't decode file " + path);
    return image;
}

platform::Sprite SaveManager::LoadSprite(const std::string& fileName, int width, int height) {
    const auto texture = LoadTexture2D(fileName, width, height);
    if (!texture)
        return nullptr;
    // The decoded pixels served only to give the size. SpriteToTexture2D reads the file again
    // through asset->file, so the file must outlive the sprite.
    auto asset = std::make_shared<platform::SpriteAsset>();
    asset->path = fileName;
    asset->file = FullPath(fileName);
    asset->width = static_cast<float>(texture->width);
    asset->height = static_cast<float>(texture->height);
    asset->pivot = {0.f, 0.f};
    asset->rectWidth = asset->width;
    asset->rectHeight = asset->height;
    return asset;
}

void SaveManager::RemoveFile(const std::string& fileName) {
    const std::string path = FullPath(fileName);
    std::error_code error;
    // A file that is absent or cannot be checked is passed over quietly; a removal that fails
    // throws.
    if (fs::exists(path, error))
        fs::remove(path);
}

bool SaveManager::FileExists(const std::string& fileName) {
    std::error_code error;
    // True for a folder as well; a refused name still throws.
    return fs::exists(FullPath(fileName), error);
}

std::vector<std::uint8_t> SaveManager::ReadFully(std::istream& stream) {
    std::vector<std::uint8_t> bytes;
    char buffer[2048];
    for (;;) {
        stream.read(buffer, sizeof buffer);
        // Only bad counts as an error: the last, short read sets the eof and fail bits but still
        // delivers bytes.
        if (stream.bad())
            throw std::ios_base::failure("Read error while reading a file");
        // A file of 5000 bytes comes as 2048, 2048 and 904, then 0 ends the loop.
        const auto count = stream.gcount();
        if (count <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    return bytes;
}
