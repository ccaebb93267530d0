/*
 * Keeps typed key-value pairs in one SQLite table. The constructor opens the database, or moves an
 * unreadable one aside and starts afresh, and then prepares one statement per operation for the
 * life of the store. Each call binds its values, steps its statement and resets it, because later
 * calls reuse the same statement. Getters hold a Statement::Scope while they read the row, whereas
 * setters and deletes leave the reset to Run.
 */
#include "platform/PreferenceStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {
namespace {

// The kind column keeps the three kinds apart, so an int never reads back as a float.
enum Kind : int { KIND_INT = 0, KIND_FLOAT = 1, KIND_STRING = 2 };

// Owns one prepared statement and finalizes it once, which is why it cannot be copied. The
// connection must outlive it.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("Preference store: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindText(int index, std::string_view text) {
        // The length is passed because a string_view need not end in a zero byte. SQLITE_TRANSIENT
        // makes SQLite take its own copy, so the text may go away after this call.
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void BindInt(int index, int value) { sqlite3_bind_int(m_stmt, index, value); }
    void BindDouble(int index, double value) { sqlite3_bind_double(m_stmt, index, value); }

    // True while there is a row to read.
    bool Step() {
        // SQLITE_DONE is the normal end, also for a write that returns no rows; other codes become
        // exceptions.
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("Preference store: ") + sqlite3_errmsg(m_db));
        return false;
    }
    void Run() {
        // Resets after the last step, so callers must bind before each Run and cannot read a row
        // afterwards.
        Scope scope{*this};
        while (Step()) {
        }
    }
    void Reset() {
        // A reset alone keeps the bound values; clearing them as well stops one call's key from
        // reaching the next.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    sqlite3_stmt* Get() const { return m_stmt; }

    // Leaves the statement ready for its next use, also when a step throws.
    struct Scope {
        Statement& s;
        ~Scope() { s.Reset(); }
    };

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message is copied before it is freed, since the exception outlives SQLite's buffer.
        std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw std::runtime_error("Preference store: " + text);
    }
}

sqlite3* OpenDatabase(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still leave a handle that carries the error text and has to be closed.
        // Closing a null handle does nothing.
        std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw std::runtime_error("Preference store: " + text);
    }
    try {
        // SQLite opens lazily: a file that is not a database only shows itself here.
        Exec(db, "PRAGMA journal_mode=WAL");
        // FULL syncs the log on every commit: a value is on disk when its Set call returns.
        Exec(db, "PRAGMA synchronous=FULL");
        Exec(db, "CREATE TABLE IF NOT EXISTS preferences ("
                 "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
        // CREATE TABLE IF NOT EXISTS leaves an existing table unread. Counting its rows goes
        // through it, so damage there can surface now, while the constructor can still replace the
        // file.
        Exec(db, "SELECT count(*) FROM preferences");
    } catch (...) {
        // Nothing owns the handle yet, so it is closed here before the error travels on.
        sqlite3_close(db);
        throw;
    }
    return db;
}

// Builds an unused name beside the file from the time in milliseconds, such as
// "prefs.db.corrupt-5000", then "prefs.db.corrupt-5000-1" if that exists. The check matters
// because a rename can replace an existing file.
std::filesystem::path AsidePath(const std::filesystem::path& file) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    std::filesystem::path aside = file;
    aside += ".corrupt-" + std::to_string(stamp);
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return aside;
}

} // namespace

// Closes the connection after every statement member has been finalized (it is declared
// first, so it is destroyed last).
struct Connection {
    sqlite3* db;
    ~Connection() { sqlite3_close(db); }
};

struct PreferenceStore::Db {
    // Takes ownership of the handle. The table must already exist, or preparing the statements
    // fails; if one throws, the members built so far are destroyed and the connection closes.
    explicit Db(sqlite3* handle)
        : connection{handle}, has(handle, "SELECT 1 FROM preferences WHERE key = ?1"),
          get(handle, "SELECT value FROM preferences WHERE key = ?1 AND kind = ?2"),
          set(handle,
              "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
          remove(handle, "DELETE FROM preferences WHERE key = ?1"),
          removeAll(handle, "DELETE FROM preferences") {}

    Connection connection;
    Statement has, get, set, remove, removeAll;
};

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : m_file(file) {
    // SQLite creates a missing file but not its folder. A failure here leaves the constructor and
    // does not count as an unreadable database.
    if (m_file.has_parent_path())
        std::filesystem::create_directories(m_file.parent_path());
    sqlite3* db = nullptr;
    try {
        db = OpenDatabase(m_file);
    } catch (const std::runtime_error& error) {
        // Progress in an unreadable file is lost either way; keep the file for inspection and
        // let the game run on a fresh store rather than refuse to start.
        const std::filesystem::path aside = AsidePath(m_file);
        // Throws when the file cannot be moved, unlike the renames of the side files below.
        std::filesystem::rename(m_file, aside);
        // SQLite keeps the write-ahead log and its index beside the database under these suffixes.
        // They move along so that the old log stays with its own database and not with the fresh
        // one.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = m_file;
            side += suffix;
            std::error_code ignored;
            if (std::filesystem::exists(side, ignored)) {
                std::filesystem::path sideAside = aside;
                sideAside += suffix;
                std::filesystem::rename(side, sideAside, ignored);
            }
        }
        Log::Warning("Preference store " + m_file.string() + " is not a readable database (" +
                     error.what() + "); moved it to " + aside.string() +
                     " and started a fresh store");
        // A second failure is not caught and reaches the caller.
        db = OpenDatabase(m_file);
    }
    m_db = std::make_unique<Db>(db);
}

PreferenceStore::~PreferenceStore() = default;

// Ignores the kind, so it can answer true for a key whose value a getter of another kind does not
// find.
bool PreferenceStore::HasKey(std::string_view key) const {
    Statement& s = m_db->has;
    Statement::Scope scope{s};
    s.BindText(1, key);
    return s.Step();
}

// The kind is part of the query: after SetFloat on a key, GetInt returns the fallback instead of a
// converted value.
int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    Statement& s = m_db->get;
    Statement::Scope scope{s};
    s.BindText(1, key);
    s.BindInt(2, KIND_INT);
    // The value is read before scope is destroyed; after the reset the row would be gone.
    return s.Step() ? sqlite3_column_int(s.Get(), 0) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    Statement& s = m_db->get;
    Statement::Scope scope{s};
    s.BindText(1, key);
    s.BindInt(2, KIND_FLOAT);
    return s.Step() ? static_cast<float>(sqlite3_column_double(s.Get(), 0)) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    Statement& s = m_db->get;
    Statement::Scope scope{s};
    s.BindText(1, key);
    s.BindInt(2, KIND_STRING);
    std::string value(fallback);
    if (s.Step()) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.Get(), 0));
        // Taking the byte count keeps zero bytes inside the text. It is asked for after the text,
        // whose call may convert the value, and a NULL column gives an empty string.
        value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s.Get(), 0)));
    }
    return value;
}

// Replaces an earlier value under the key whatever its kind, since the upsert overwrites kind and
// value together.
void PreferenceStore::SetInt(std::string_view key, int value) {
    Statement& s = m_db->set;
    s.BindText(1, key);
    s.BindInt(2, KIND_INT);
    s.BindInt(3, value);
    s.Run();
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Statement& s = m_db->set;
    s.BindText(1, key);
    s.BindInt(2, KIND_FLOAT);
    // Widening a finite float to double is exact, so GetFloat's cast returns the same number.
    s.BindDouble(3, value);
    s.Run();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Statement& s = m_db->set;
    s.BindText(1, key);
    s.BindInt(2, KIND_STRING);
    s.BindText(3, value);
    s.Run();
}

// Deleting a key that is not there matches no row and is no error.
void PreferenceStore::DeleteKey(std::string_view key) {
    Statement& s = m_db->remove;
    s.BindText(1, key);
    s.Run();
}

void PreferenceStore::DeleteAll() {
    m_db->removeAll.Run();
}

} // namespace platform
