#pragma once
// The persistent preference store: int, float and string values by key, kept in one SQLite
// database. Every write is committed when the call returns.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class PreferenceStore {
public:
    // Opens (or creates) the database file. A file that is not a readable database is moved
    // aside (the warning names both paths) and a fresh store is started.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Keys are case-sensitive. A value read as a kind other than the one it was stored as
    // reads as the fallback.
    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
    struct Db;
    std::unique_ptr<Db> m_db;
};

} // namespace platform
