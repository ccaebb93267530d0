#pragma once
// The persistent preference store: int, float and string values by key, kept in one SQLite
// database. Every write is committed when the call returns, or, inside a batch, when the
// outermost batch ends: a kill leaves all of a batch or none of it. The one exception is a new
// file whose creation was deferred (below): writes made before it is created wait for it.
//
// The store never throws good progress away. A file that is not a database, fails its
// integrity check or holds another layout is moved aside; a locked, read-only or unreadable
// file is left as it is and the game runs on, read-only; a write that fails (a full disk, a
// lock held too long) is kept in memory and tried again at the next write. Each of these logs
// one warning and raises the notice once, for the game to tell the player.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PreferenceDatabase;
struct StoredValue;

class PreferenceStore {
public:
    // When a file that does not exist yet is created. Creating one takes a few milliseconds of
    // syncs, and a new player's first screen writes its defaults (a commit each) before it is
    // shown: `Deferred` keeps such writes in memory (reads see them) until OpenDeferred, which
    // creates the file and saves them in one transaction. A file that exists opens at once
    // either way; so does any file with `Immediate`.
    enum class Creation { Immediate, Deferred };

    explicit PreferenceStore(const std::filesystem::path& file,
                             Creation creation = Creation::Immediate);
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

    // Writes between BeginBatch and the matching EndBatch reach the file in one transaction
    // when the outermost batch ends; CancelBatch drops the outermost batch's writes instead.
    // Batches nest; reads inside a batch see its writes.
    void BeginBatch();
    void EndBatch();
    void CancelBatch();

    // Like GetInt and GetFloat, but nothing for a key that is missing or holds another kind
    // (or an int beyond 32 bits): such a row is not one the game wrote under that key.
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;

    // Creates the file whose creation was deferred and saves the writes that waited for it; a
    // problem it meets (a read-only folder, a full disk) is noticed as at any opening. Nothing
    // once the file is open. The destructor does it too.
    void OpenDeferred();

    // True while every write so far is on disk.
    bool Saving() const;

    // What the player is told about the store, each at most once a run.
    struct Notice {
        enum Cause {
            NotSaving,     // the file cannot be written or a save failed: a lock, read-only
            DiskFull,      // the same, because the disk is full
            StartedAfresh, // the progress the file held is gone: moved aside, or empty
        };
        Cause cause = NotSaving;
        std::string why; // as logged
    };
    // The next notice not given yet: first that the progress started afresh, then the first
    // time the store could not open for writing or could not save.
    std::optional<Notice> TakeNotice();

    // A fault point for durability tests: called before every statement that changes the
    // file, the commit included. A test stops the process inside it.
    void SetWriteHook(std::function<void()> hook) { m_writeHook = std::move(hook); }

    const std::filesystem::path& File() const { return m_file; }

private:
    struct Changes {
        bool clearAll = false;
        std::map<std::string, std::shared_ptr<const StoredValue>, std::less<>>
            values; // null: deleted
    };

    void Open();
    std::optional<StoredValue> Find(std::string_view key) const;
    void Write(std::string_view key, std::shared_ptr<const StoredValue> value);
    void Flush();
    int FlushChanges();
    void Trouble(Notice::Cause cause, const std::string& why);
    // After a start on a full disk: opens the file for writing once there is room.
    bool Reopen();

    std::filesystem::path m_file;
    std::unique_ptr<PreferenceDatabase> m_db; // none while the file's creation is deferred
    bool m_canWrite = true;
    bool m_reopen = false; // opened without writing for want of room: try again at each save
    bool m_troubleLogged = false;
    int m_batchDepth = 0;
    bool m_batchCancelled = false;
    Changes m_batch;   // the running batch's writes
    Changes m_unsaved; // writes that did not reach the file yet, oldest first merged
    std::function<void()> m_writeHook;
    std::optional<Notice> m_afresh, m_trouble;
    bool m_afreshGiven = false, m_troubleGiven = false;
};

} // namespace platform
