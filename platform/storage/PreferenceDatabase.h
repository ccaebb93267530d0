#pragma once
// The SQLite side of the preference store: opening the file and telling apart what can go
// wrong with it. Only a file that is not a database, fails its integrity check or holds
// another program's tables is "not ours"; a lock, a full disk or a read-only folder leave the
// file alone and the store runs without saving.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The value column as it was written; which member counts is told by the kind.
struct StoredValue {
    int kind = 0; // 0 int, 1 float, 2 string (docs/save-format.md)
    long long integer = 0;
    double real = 0;
    std::string text;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindText(int index, std::string_view text);
    void BindInt(int index, long long value);
    void BindDouble(int index, double value);
    // SQLITE_ROW, SQLITE_DONE or the error code; the statement is reset by the next Bind
    // after Reset, so callers Reset when done.
    int Step();
    void Reset();
    sqlite3_stmt* Get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

class PreferenceDatabase {
public:
    enum class Access { ReadWrite, ReadOnly, MemoryOnly };

    // What became of the file when it was opened: how it can be used and, when not as a
    // normal read-write store, why (for the player's notice and the log).
    struct Opened {
        std::unique_ptr<PreferenceDatabase> db;
        std::string problem;   // empty when the file opened read-write
        bool diskFull = false; // the problem is a full disk: worth trying again later
        // Not empty when the progress the file held is gone: it was moved aside (the log
        // names both paths) or it was empty. Says so.
        std::string startedAfresh;
    };

    // Never throws for a fault of the file: a file that is not ours is moved aside (and a
    // warning logged), a file that cannot be written is opened read-only, one that cannot be
    // read at all gives a store that lives in memory. A file that is a link out of its folder
    // is not ours either: the link is moved aside, its target left alone.
    static Opened Open(const std::filesystem::path& file);
    // A read-write connection to a file that opened before without one; nullptr while it
    // still cannot be written.
    static std::unique_ptr<PreferenceDatabase> OpenForWriting(const std::filesystem::path& file);

    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    Access GetAccess() const { return m_access; }
    sqlite3* Handle() const { return m_db; }
    std::string ErrorText() const;
    // Whether the failure `rc` of the last statement came of a full disk.
    bool DiskFull(int rc) const;

    // Reads one key; nullopt when it is missing. A row whose value is not of the SQLite type
    // its kind stands for (a NULL, a text under the int kind, an unknown kind) reads with
    // kind -1, which no getter takes. Throws std::runtime_error on a read fault.
    std::optional<StoredValue> Read(std::string_view key);

    // Writes inside one transaction; each returns an SQLite result code (SQLITE_OK on success).
    int Begin();
    int Put(std::string_view key, const StoredValue& value);
    int Erase(std::string_view key);
    int EraseAll();
    int Commit();
    void Rollback();

private:
    PreferenceDatabase(sqlite3* db, Access access);

    sqlite3* m_db;
    Access m_access;
    std::unique_ptr<Statement> m_get, m_put, m_erase, m_eraseAll;
};

} // namespace platform
