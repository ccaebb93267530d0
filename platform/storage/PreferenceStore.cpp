/*
 * Layers changes in memory over the SQLite table. Setters and deletes go to m_unsaved, or to
 * m_batch while a batch is open, and Find looks through the batch, the unsaved changes and the
 * database in that order. Flush sends m_unsaved in one transaction and empties it only on success,
 * so changes that failed stay readable and go out with the next flush. With a read-only file
 * nothing is sent and the changes live in memory until the store is destroyed.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/storage/PreferenceDatabase.h"

#include <sqlite3.h>

namespace platform {
namespace {

// The kind column keeps the three kinds apart, so an int never reads back as a float.
enum Kind : int { KIND_INT = 0, KIND_FLOAT = 1, KIND_STRING = 2 };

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

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : m_file(file) {
    auto opened = PreferenceDatabase::Open(m_file);
    m_db = std::move(opened.db);
    // A store in memory counts as writable: its flushes succeed against the memory database, while
    // Saving still answers false because its access is not ReadWrite.
    m_canWrite = m_db->GetAccess() != PreferenceDatabase::Access::ReadOnly;
    if (!opened.problem.empty())
        Trouble("Preference store " + m_file.string() + " cannot be written (" + opened.problem +
                "); the game plays on, but progress made now is not saved");
}

// FlushChanges is called directly, so a failure here is neither logged nor raised as a notice. A
// batch still open is not merged and its writes are dropped.
PreferenceStore::~PreferenceStore() {
    // A last try for what a full disk or a lock held back.
    if (m_canWrite && (m_unsaved.clearAll || !m_unsaved.values.empty()))
        FlushChanges();
}

bool PreferenceStore::Saving() const {
    return m_db->GetAccess() == PreferenceDatabase::Access::ReadWrite && !m_unsaved.clearAll &&
           m_unsaved.values.empty();
}

std::optional<std::string> PreferenceStore::TakeNotice() {
    if (m_noticeGiven || !m_notice)
        return std::nullopt;
    m_noticeGiven = true;
    return m_notice;
}

// The two limits differ: a successful flush clears m_troubleLogged, so a later failure is logged
// again, while m_notice keeps the first reason for good.
void PreferenceStore::Trouble(const std::string& why) {
    if (!m_troubleLogged)
        Log::Warning(why);
    m_troubleLogged = true;
    if (!m_notice)
        m_notice = why;
}

std::optional<StoredValue> PreferenceStore::Find(std::string_view key) const {
    // The newest word on a key wins: the running batch, then what is waiting to be saved.
    for (const Changes* changes : {&m_batch, &m_unsaved}) {
        // The key is looked up before clearAll is tested because values held beside the flag were
        // written after the clear. A null entry is a deletion and must end the search, or an older
        // value below would show through.
        const auto it = changes->values.find(key);
        if (it != changes->values.end()) {
            if (!it->second)
                return std::nullopt;
            return *it->second;
        }
        if (changes->clearAll)
            return std::nullopt;
    }
    return m_db->Read(key);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key).has_value();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto value = Find(key);
    return value && value->kind == KIND_INT ? static_cast<int>(value->integer) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto value = Find(key);
    return value && value->kind == KIND_FLOAT ? static_cast<float>(value->real) : fallback;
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
    // Earlier changes in this layer are dropped, since the clear would erase them anyway.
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
    // Inner batches only lower the depth; an EndBatch with no batch open does nothing.
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return;
    if (!m_batchCancelled) {
        // A clear in the batch also voids older unsaved values. If "a" and "b" wait unsaved and
        // the batch clears and then sets "b", only the clear and the new "b" remain.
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
    // There is one flag for all nested levels: cancelling an inner batch drops the outer batch's
    // writes too, once the outermost level ends.
    m_batchCancelled = true;
    EndBatch();
}

void PreferenceStore::Flush() {
    if (!m_canWrite)
        return;
    const int rc = FlushChanges();
    if (rc == SQLITE_OK) {
        m_unsaved = {};
        m_troubleLogged = false;
        return;
    }
    Trouble("Preference store " + m_file.string() + " could not save (" + sqlite3_errstr(rc) +
            "); the game plays on and tries again at the next save");
}

// Erases everything first and then applies the values, since these are newer than the clear. The
// first error ends the work and is returned; m_unsaved is left for the caller to empty.
int PreferenceStore::FlushChanges() {
    const auto point = [this] {
        if (m_writeHook)
            m_writeHook();
    };
    int rc = m_db->Begin();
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
    // If Begin itself failed no transaction is open, and Rollback sees that and does nothing.
    if (rc != SQLITE_OK)
        m_db->Rollback();
    return rc;
}

} // namespace platform
