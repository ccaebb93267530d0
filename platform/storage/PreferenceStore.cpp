/*
 * Keeps values by key in an SQLite table, with two layers of pending changes in memory above it. A
 * write goes into the running batch's layer or straight into the unsaved one, and the end of the
 * outermost batch merges the first into the second. A flush sends the unsaved layer to the file in
 * one transaction and empties it only once the commit succeeds, so a failed save stays readable
 * and is retried. Reads go the other way, newest layer first and the database last.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <limits>

namespace platform {
namespace {

// The kind column keeps the three kinds apart, so an int never reads back as a float.
enum Kind : int { KIND_INT = 0, KIND_FLOAT = 1, KIND_STRING = 2 };

// Never returns null: in a change layer a null pointer means the key was deleted.
std::shared_ptr<const StoredValue> Value(int kind, long long integer, double real,
                                         std::string_view text) {
    auto value = std::make_shared<StoredValue>();
    value->kind = kind;
    value->integer = integer;
    value->real = real;
    value->text = text;
    return value;
}

} // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, Creation creation)
    : m_file(file) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present and goes through
    // Open's link check at once.
    if (creation == Creation::Deferred && std::filesystem::symlink_status(m_file, error).type() ==
                                              std::filesystem::file_type::not_found) {
        m_canWrite = false; // the writes wait in m_unsaved for OpenDeferred
        return;
    }
    Open();
}

void PreferenceStore::OpenDeferred() {
    if (m_db)
        return;
    Open();
    // A batch still running is not included; its writes stay in m_batch until it ends.
    if (m_canWrite && (m_unsaved.clearAll || !m_unsaved.values.empty()))
        Flush();
}

void PreferenceStore::Open() {
    auto opened = PreferenceDatabase::Open(m_file);
    m_db = std::move(opened.db);
    // Writes wait in memory, not in a store of memory, while the file may yet open for them.
    m_reopen = opened.diskFull;
    // A store in memory counts as writable when the disk is not full: writes then leave m_unsaved,
    // and Saving stays false because of the access mode.
    m_canWrite = m_db->GetAccess() != PreferenceDatabase::Access::ReadOnly && !m_reopen;
    if (!opened.startedAfresh.empty())
        m_afresh = Notice{Notice::StartedAfresh, opened.startedAfresh};
    if (!opened.problem.empty())
        Trouble(opened.diskFull ? Notice::DiskFull : Notice::NotSaving,
                "Preference store " + m_file.string() + " cannot be written (" + opened.problem +
                    "); the game plays on, but progress made now is not saved" +
                    (opened.diskFull ? " until there is room" : ""));
}

PreferenceStore::~PreferenceStore() {
    OpenDeferred();
    // A last try for what a full disk or a lock held back.
    if ((m_canWrite || Reopen()) && (m_unsaved.clearAll || !m_unsaved.values.empty()))
        FlushChanges();
}

bool PreferenceStore::Saving() const {
    return m_db && m_db->GetAccess() == PreferenceDatabase::Access::ReadWrite &&
           !m_unsaved.clearAll && m_unsaved.values.empty();
}

std::optional<PreferenceStore::Notice> PreferenceStore::TakeNotice() {
    for (auto [notice, given] :
         {std::pair{&m_afresh, &m_afreshGiven}, std::pair{&m_trouble, &m_troubleGiven}}) {
        if (*notice && !*given) {
            *given = true;
            return *notice;
        }
    }
    return std::nullopt;
}

// The log line can come again after a successful flush resets m_troubleLogged, but the notice
// keeps the first cause for the whole run.
void PreferenceStore::Trouble(Notice::Cause cause, const std::string& why) {
    if (!m_troubleLogged)
        Log::Warning(why);
    m_troubleLogged = true;
    if (!m_trouble)
        m_trouble = Notice{cause, why};
}

bool PreferenceStore::Reopen() {
    if (!m_reopen)
        return false;
    auto db = PreferenceDatabase::OpenForWriting(m_file);
    if (!db)
        return false;
    // Replacing the connection loses nothing: while m_reopen was set no write went to the old one,
    // they all waited in m_unsaved.
    m_db = std::move(db);
    m_reopen = false;
    m_canWrite = true;
    return true;
}

std::optional<StoredValue> PreferenceStore::Find(std::string_view key) const {
    // The newest word on a key wins: the running batch, then what is waiting to be saved.
    for (const Changes* changes : {&m_batch, &m_unsaved}) {
        const auto it = changes->values.find(key);
        if (it != changes->values.end()) {
            if (!it->second)
                return std::nullopt;
            return *it->second;
        }
        // A cleared layer hides everything older. After DeleteAll and SetInt("a", 1) in a batch,
        // "a" reads 1 and "b" is missing even if the file still holds it.
        if (changes->clearAll)
            return std::nullopt;
    }
    // A file not created yet holds nothing.
    return m_db ? m_db->Read(key) : std::nullopt;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key).has_value();
}

std::optional<int> PreferenceStore::FindInt(std::string_view key) const {
    const auto value = Find(key);
    // The range is checked before narrowing, so a stored 2147483648 gives nothing instead of a
    // wrapped int.
    if (!value || value->kind != KIND_INT || value->integer < std::numeric_limits<int>::min() ||
        value->integer > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value->integer);
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key) const {
    const auto value = Find(key);
    if (!value || value->kind != KIND_FLOAT)
        return std::nullopt;
    return static_cast<float>(value->real);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return FindInt(key).value_or(fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return FindFloat(key).value_or(fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto value = Find(key);
    return value && value->kind == KIND_STRING ? value->text : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, Value(KIND_INT, value, 0, {}));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, Value(KIND_FLOAT, 0, value, {}));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, Value(KIND_STRING, 0, 0, value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Write(key, nullptr);
}

void PreferenceStore::DeleteAll() {
    Changes& changes = m_batchDepth > 0 ? m_batch : m_unsaved;
    // Pending values are dropped too, since the clear would erase them anyway; later writes join
    // this layer and are applied after the clear.
    changes = Changes{true, {}};
    if (m_batchDepth == 0)
        Flush();
}

void PreferenceStore::Write(std::string_view key, std::shared_ptr<const StoredValue> value) {
    Changes& changes = m_batchDepth > 0 ? m_batch : m_unsaved;
    changes.values.insert_or_assign(std::string(key), std::move(value));
    if (m_batchDepth == 0)
        Flush();
}

void PreferenceStore::BeginBatch() {
    ++m_batchDepth;
}

void PreferenceStore::EndBatch() {
    // Only the outermost end goes on: at depth 2 the first call leaves 1 and returns, the second
    // reaches 0 and merges.
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return;
    if (!m_batchCancelled) {
        // The batch's clear must replace the unsaved layer before its values are merged, or older
        // pending writes would survive the DeleteAll.
        if (m_batch.clearAll)
            m_unsaved = Changes{true, {}};
        for (auto& [key, value] : m_batch.values)
            m_unsaved.values.insert_or_assign(key, std::move(value));
        Flush();
    }
    m_batch = {};
    m_batchCancelled = false;
}

void PreferenceStore::CancelBatch() {
    // The flag lasts until the depth reaches 0, so cancelling an inner batch drops the outer
    // batch's writes as well.
    m_batchCancelled = true;
    EndBatch();
}

void PreferenceStore::Flush() {
    // This also protects a deferred store: m_canWrite and m_reopen are both false then, so
    // FlushChanges never meets a null m_db.
    if (!m_canWrite && !Reopen())
        return;
    const int rc = FlushChanges();
    if (rc == SQLITE_OK) {
        m_unsaved = {};
        m_troubleLogged = false;
        return;
    }
    const bool full = m_db->DiskFull(rc);
    Trouble(full ? Notice::DiskFull : Notice::NotSaving,
            "Preference store " + m_file.string() + " could not save (" +
                (full ? std::string("the disk is full") : sqlite3_errstr(rc)) +
                "); the game plays on and tries again at the next save");
}

// Leaves m_unsaved untouched whatever the result, so the caller decides when to forget the
// changes. The first failing step sets rc, which skips all later steps and leads to the rollback.
int PreferenceStore::FlushChanges() {
    const auto point = [this] {
        if (m_writeHook)
            m_writeHook();
    };
    int rc = m_db->Begin();
    // The clear runs before the values because those in the same layer were written after it.
    if (rc == SQLITE_OK && m_unsaved.clearAll) {
        point();
        rc = m_db->EraseAll();
    }
    for (auto it = m_unsaved.values.begin(); rc == SQLITE_OK && it != m_unsaved.values.end();
         ++it) {
        point();
        rc = it->second ? m_db->Put(it->first, *it->second) : m_db->Erase(it->first);
    }
    if (rc == SQLITE_OK) {
        point();
        rc = m_db->Commit();
    }
    // A failed COMMIT, for example on a busy file, can leave the transaction open, and the next
    // Begin would then fail. If Begin itself failed, Rollback finds no transaction and does
    // nothing.
    if (rc != SQLITE_OK)
        m_db->Rollback();
    return rc;
}

} // namespace platform
