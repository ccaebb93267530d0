#include "platform/storage/PreferenceDatabase.h"

#include "platform/core/Log.h"
#include "platform/storage/InsideFolder.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Long enough for a second copy of the game to finish a save, short enough not to look hung.
constexpr int BUSY_TIMEOUT_MS = 1500;

const char* const TABLE = "CREATE TABLE IF NOT EXISTS preferences ("
                          "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                          "WITHOUT ROWID";

// The outcome of one attempt at opening: a usable connection, or why not.
struct Attempt {
    sqlite3* db = nullptr;
    int rc = SQLITE_OK;
    std::string message;
    bool notOurs = false; // not a database, damaged, or another program's tables
    bool readOnly = false;
    bool noTable = false; // a database without our table: new, or emptied
    int systemError = 0;  // the errno behind a failed attempt
};

int Exec(sqlite3* db, const char* sql, std::string& message) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
        message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    return rc;
}

// Rows of a one-column query as text; rc is the query's result code.
std::vector<std::string> Column(sqlite3* db, const char* sql, int& rc) {
    std::vector<std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rows.emplace_back(text ? text : "");
        rc = SQLITE_OK;
    }
    if (rc == SQLITE_DONE)
        rc = SQLITE_OK;
    sqlite3_finalize(stmt);
    return rows;
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Checks that the file is a sound database holding our one table (or no table yet).
void Inspect(Attempt& a) {
    int rc = SQLITE_OK;
    const auto tables =
        Column(a.db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", rc);
    if (rc != SQLITE_OK) {
        a.rc = rc;
        a.message = sqlite3_errmsg(a.db);
        a.notOurs = IsDamage(rc);
        return;
    }
    bool ours = false;
    for (const auto& name : tables)
        ours = ours || name == "preferences";
    a.noTable = tables.empty();
    if (!tables.empty() && !ours) {
        a.notOurs = true;
        a.message = "it holds no preferences table";
        return;
    }
    if (ours) {
        const auto columns = Column(a.db, "SELECT name FROM pragma_table_info('preferences')", rc);
        if (rc == SQLITE_OK && columns != std::vector<std::string>{"key", "kind", "value"}) {
            a.notOurs = true;
            a.message = "its preferences table has another layout";
            return;
        }
    }
    // The full check, not quick_check: only it finds rows out of key order, which pass every
    // page check but make lookups miss keys that are there. A store of a few hundred rows
    // checks in well under a millisecond.
    const auto check = Column(a.db, "PRAGMA integrity_check(1)", rc);
    if (rc != SQLITE_OK || check.empty() || check.front() != "ok") {
        a.rc = rc;
        a.notOurs = rc == SQLITE_OK || IsDamage(rc);
        a.message = rc == SQLITE_OK ? "its integrity check fails" : sqlite3_errmsg(a.db);
    }
}

Attempt TryOpen(const std::string& name, int flags, bool forWrites) {
    Attempt a;
    a.rc = sqlite3_open_v2(name.c_str(), &a.db, flags, nullptr);
    if (a.rc == SQLITE_OK) {
        sqlite3_busy_timeout(a.db, BUSY_TIMEOUT_MS);
        // A write-protected file opens read-only even when writing was asked for.
        a.readOnly = sqlite3_db_readonly(a.db, "main") == 1;
        // SQLite opens lazily: a file that is not a database only shows itself at the first
        // statement that reads it. Nothing is written before the file has shown it is ours.
        a.rc = Exec(a.db, "PRAGMA schema_version", a.message);
        a.notOurs = IsDamage(a.rc);
    } else {
        a.message = a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(a.rc);
    }
    if (a.rc == SQLITE_OK)
        Inspect(a);
    if (a.rc == SQLITE_OK && !a.notOurs && forWrites && !a.readOnly) {
        a.rc = Exec(a.db, "PRAGMA journal_mode=WAL", a.message);
        // FULL syncs the log on every commit: a value is on disk when its save returns.
        if (a.rc == SQLITE_OK)
            a.rc = Exec(a.db, "PRAGMA synchronous=FULL", a.message);
        if (a.rc == SQLITE_OK)
            a.rc = Exec(a.db, TABLE, a.message);
    }
    if (a.rc != SQLITE_OK || a.notOurs) {
        a.systemError = a.db ? sqlite3_system_errno(a.db) : 0;
        sqlite3_close(a.db);
        a.db = nullptr;
    }
    return a;
}

// Two copies of the game opening a new store together can meet SQLite's deadlock guard, which
// answers "busy" at once instead of waiting: such a start is tried again until the timeout.
Attempt TryOpenPatiently(const std::string& name, int flags, bool forWrites) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(BUSY_TIMEOUT_MS);
    for (;;) {
        Attempt a = TryOpen(name, flags, forWrites);
        const int primary = a.rc & 0xff;
        if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) ||
            std::chrono::steady_clock::now() >= until)
            return a;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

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

// Keeps the file for inspection under a new name, its -wal and -shm companions beside it.
// The warning it logs, empty when it could not move it.
std::string MoveAside(const std::filesystem::path& file, const std::string& why) {
    const std::filesystem::path aside = AsidePath(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Warning("Preference store " + file.string() + " is not a readable database (" + why +
                     ") and cannot be moved aside (" + error.message() + ")");
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code ignored;
        if (std::filesystem::exists(side, ignored))
            std::filesystem::rename(side, sideAside, ignored);
    }
    const std::string warning = "Preference store " + file.string() +
                                " is not a readable database (" + why + "); moved it to " +
                                aside.string() + " and started a fresh store";
    Log::Warning(warning);
    return warning;
}

// A full disk shows as SQLITE_FULL where SQLite writes a page itself, but as an I/O error
// where it sizes the WAL's shared memory file: the errno tells.
bool IsFull(int rc, int systemError) {
    return (rc & 0xff) == SQLITE_FULL || systemError == ENOSPC;
}

// Only a link that stays in the store's folder is followed, as with the content's pictures.
bool LinksOut(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)) &&
           !ResolvesInside(file.parent_path(), file);
}

const int WRITE_FLAGS = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

} // namespace

Statement::Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("Preference store: ") + sqlite3_errmsg(db));
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

void Statement::BindText(int index, std::string_view text) {
    sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::BindInt(int index, long long value) {
    sqlite3_bind_int64(m_stmt, index, value);
}

void Statement::BindDouble(int index, double value) {
    sqlite3_bind_double(m_stmt, index, value);
}

int Statement::Step() {
    return sqlite3_step(m_stmt);
}

void Statement::Reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

PreferenceDatabase::Opened PreferenceDatabase::Open(const std::filesystem::path& file) {
    std::error_code ignored;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);

    Opened opened;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
    Attempt a;
    if (LinksOut(file)) {
        a.notOurs = true;
        a.message = "it is a link out of its folder";
    } else {
        a = TryOpenPatiently(file.string(), WRITE_FLAGS, true);
    }
    if (a.notOurs) {
        opened.startedAfresh = MoveAside(file, a.message);
        if (!opened.startedAfresh.empty())
            a = TryOpenPatiently(file.string(), WRITE_FLAGS, true);
    } else if (existed && a.noTable && (a.db || IsFull(a.rc, a.systemError))) {
        opened.startedAfresh = "Preference store " + file.string() +
                               " was empty: the progress it held is lost; a fresh store started";
        Log::Warning(opened.startedAfresh);
    }
    if (a.db && !a.readOnly) {
        opened.db.reset(new PreferenceDatabase(a.db, Access::ReadWrite));
        return opened;
    }
    opened.diskFull = !a.db && IsFull(a.rc, a.systemError);
    opened.problem = opened.diskFull ? "the disk is full"
                     : a.db          ? "the file is read-only"
                                     : a.message;
    if (a.db)
        sqlite3_close(a.db);

    // It cannot be written: read what it holds. A read-only folder without the WAL's shared
    // memory file opens only as immutable, which is as good for reading a closed store. A file
    // without our table (new, on a full disk) has nothing to read.
    if (!LinksOut(file)) {
        a = TryOpen(file.string(), SQLITE_OPEN_READONLY, false);
        if (!a.db && !a.notOurs)
            a = TryOpen("file:" + file.string() + "?immutable=1",
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false);
        if (a.db && !a.noTable) {
            opened.db.reset(new PreferenceDatabase(a.db, Access::ReadOnly));
            return opened;
        }
        if (a.db)
            sqlite3_close(a.db);
    }

    a = TryOpen(":memory:", WRITE_FLAGS, true);
    if (!a.db)
        throw std::runtime_error("Preference store: cannot open even a store in memory: " +
                                 a.message);
    opened.db.reset(new PreferenceDatabase(a.db, Access::MemoryOnly));
    return opened;
}

std::unique_ptr<PreferenceDatabase>
PreferenceDatabase::OpenForWriting(const std::filesystem::path& file) {
    if (LinksOut(file))
        return nullptr;
    Attempt a = TryOpen(file.string(), WRITE_FLAGS, true);
    if (a.db && !a.readOnly)
        return std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(a.db, Access::ReadWrite));
    if (a.db)
        sqlite3_close(a.db);
    return nullptr;
}

PreferenceDatabase::PreferenceDatabase(sqlite3* db, Access access) : m_db(db), m_access(access) {
    m_get = std::make_unique<Statement>(db, "SELECT kind, value FROM preferences WHERE key = ?1");
    if (access == Access::ReadOnly)
        return;
    m_put = std::make_unique<Statement>(
        db, "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    m_erase = std::make_unique<Statement>(db, "DELETE FROM preferences WHERE key = ?1");
    m_eraseAll = std::make_unique<Statement>(db, "DELETE FROM preferences");
}

PreferenceDatabase::~PreferenceDatabase() {
    // Statements first: a connection closes cleanly only once they are finalized.
    m_get.reset();
    m_put.reset();
    m_erase.reset();
    m_eraseAll.reset();
    sqlite3_close(m_db);
}

std::string PreferenceDatabase::ErrorText() const {
    return sqlite3_errmsg(m_db);
}

bool PreferenceDatabase::DiskFull(int rc) const {
    return IsFull(rc, sqlite3_system_errno(m_db));
}

std::optional<StoredValue> PreferenceDatabase::Read(std::string_view key) {
    Statement& s = *m_get;
    s.BindText(1, key);
    const int rc = s.Step();
    std::optional<StoredValue> value;
    if (rc == SQLITE_ROW) {
        value.emplace();
        value->kind = sqlite3_column_int(s.Get(), 0);
        static constexpr int TYPE_OF_KIND[] = {SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT};
        const int type = sqlite3_column_type(s.Get(), 1);
        const bool typed =
            value->kind >= 0 && value->kind <= 2 &&
            (type == TYPE_OF_KIND[value->kind] || (value->kind == 1 && type == SQLITE_INTEGER));
        if (!typed || sqlite3_column_type(s.Get(), 0) != SQLITE_INTEGER)
            value->kind = -1;
        value->integer = sqlite3_column_int64(s.Get(), 1);
        value->real = sqlite3_column_double(s.Get(), 1);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.Get(), 1));
        value->text.assign(text ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(s.Get(), 1)));
    }
    s.Reset();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error("Preference store: " + ErrorText());
    return value;
}

int PreferenceDatabase::Begin() {
    std::string ignored;
    // IMMEDIATE takes the write lock now, so a busy store shows before any value is written.
    return Exec(m_db, "BEGIN IMMEDIATE", ignored);
}

int PreferenceDatabase::Put(std::string_view key, const StoredValue& value) {
    Statement& s = *m_put;
    s.BindText(1, key);
    s.BindInt(2, value.kind);
    if (value.kind == 0)
        s.BindInt(3, value.integer);
    else if (value.kind == 1)
        s.BindDouble(3, value.real);
    else
        s.BindText(3, value.text);
    const int rc = s.Step();
    s.Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PreferenceDatabase::Erase(std::string_view key) {
    Statement& s = *m_erase;
    s.BindText(1, key);
    const int rc = s.Step();
    s.Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PreferenceDatabase::EraseAll() {
    const int rc = m_eraseAll->Step();
    m_eraseAll->Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PreferenceDatabase::Commit() {
    std::string ignored;
    return Exec(m_db, "COMMIT", ignored);
}

void PreferenceDatabase::Rollback() {
    if (!sqlite3_get_autocommit(m_db)) {
        std::string ignored;
        Exec(m_db, "ROLLBACK", ignored);
    }
}

} // namespace platform
