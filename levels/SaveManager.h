#pragma once
// The only door to the preference store. Ints and floats lie in the store shifted by fixed
// offsets, strings as they are; a date is six ints. Reading a missing int or float creates it.
// Besides, pictures are saved to and loaded from PNG files in the persistent data folder.
//
// INT_OFFSET and _encodeValue are part of the save format (docs/save-format.md): changing
// either makes every stored value read back wrong.
#include "platform/ImageCodec.h"
#include "platform/SpriteAsset.h"

#include <chrono>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

class SaveManager {
public:
    SaveManager() = delete;

    static constexpr int VALUE_NULL = -1;
    static constexpr int INT_OFFSET = 734113;
    static constexpr float _encodeValue = 11.625f;

    // Key prefixes of the six parts of a stored date.
    static inline const std::string dayKey = "DJAG";
    static inline const std::string monthKey = "FAS@$$CZ6524466a21";
    static inline const std::string yearKey = "asczx24684a@$";
    static inline const std::string hourKey = "HASDF*&@$K24178BIF&";
    static inline const std::string minuteKey = "OLIJX(C*C*ZXCSA";
    static inline const std::string secondKey = "ZUS&*S&SA*(D&";

    // A calendar date and time of day to the second, without a time zone.
    struct DateTime {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

        static DateTime Min() { return {}; }
        // Drops the fractions of a second; reads the time point as UTC.
        static DateTime FromTimePoint(std::chrono::system_clock::time_point time);
        bool IsValid() const;
        bool operator==(const DateTime&) const = default;
    };

    // Everything saved while one lives reaches the store in one transaction, when the
    // outermost one ends: a kill leaves all of it or none. One that ends by an exception
    // saves nothing of its own.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        int m_exceptions;
    };

    // Values.
    static void SaveInt(const std::string& key, int value);
    static int LoadInt(const std::string& key);
    static void ModifyInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static float LoadFloat(const std::string& key);
    static void ModifyFloat(const std::string& key, float value);
    static void SaveString(const std::string& key, const std::string& value);
    static std::string LoadString(const std::string& key);
    // Whether anything is stored under the key; reading nothing creates nothing.
    static bool HasKey(const std::string& key);
    static void Remove(const std::string& key);
    static void ResetAll();

    // Dates. SaveDate refuses an invalid date (std::invalid_argument); LoadDate throws
    // std::runtime_error when the stored parts do not make a valid date.
    static void SaveDate(const std::string& key, const DateTime& date);
    static DateTime LoadDate(const std::string& key);

    // Image files, named relative to the persistent data folder. A name that would leave the
    // folder (absolute, or with a ".." part) is refused with std::invalid_argument before
    // anything is read, written or deleted.
    static platform::Texture SpriteToTexture2D(const platform::Sprite& sprite);
    static bool SaveSpriteToFile(const platform::Sprite& sprite, const std::string& fileName);
    static bool SaveTextureToFile(const platform::Texture& texture, const std::string& fileName);
    // Empty (with an error in the log) when the file cannot be opened or decoded. The size
    // is the image's own; width and height are only the size asked for.
    static std::optional<platform::Texture> LoadTexture2D(const std::string& fileName, int width,
                                                          int height);
    // A sprite over the whole loaded picture, pivot at its bottom-left corner; nullptr when
    // LoadTexture2D gives nothing.
    static platform::Sprite LoadSprite(const std::string& fileName, int width, int height);
    static void RemoveFile(const std::string& fileName);
    static bool FileExists(const std::string& fileName);
    // Throws std::ios_base::failure on a read error.
    static std::vector<std::uint8_t> ReadFully(std::istream& stream);

private:
    static std::string FullPath(const std::string& fileName);
};
