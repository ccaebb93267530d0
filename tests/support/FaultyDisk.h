/*
 * Puts a shim between SQLite and its default file layer. Installed registers a copy of that layer
 * with its own Open, which gives each file the IO table, whose entries forward to the real file's
 * methods. The two switches are global: `full` is read at each write, `readOnly` only when a file
 * is opened. Connections must be opened after Installed is made and closed before it goes.
 */
#pragma once
// A disk that fails on purpose, under SQLite: while installed it is the default file layer, and
// passes everything to the real one except what a test switches on — writes that find the disk
// full, or files that the owner may read but not write (which the real disk cannot show to a
// test running as root).
#include <sqlite3.h>

#include <atomic>

namespace faulty_disk {

inline std::atomic<bool> full{false};
inline std::atomic<bool> readOnly{false};

// `base` must stay first, because SQLite passes a sqlite3_file pointer that is cast back to File.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

inline sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

inline const sqlite3_io_methods* Methods(sqlite3_file* f) {
    return Real(f)->pMethods;
}

// The entries are matched by position. Version 3 promises SQLite the shared-memory and fetch
// methods, so the real file's table must have them as well.
inline const sqlite3_io_methods IO = {
    3,
    [](sqlite3_file* f) { return Methods(f)->xClose(Real(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
        return Methods(f)->xRead(Real(f), b, n, o);
    },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        // Applies to journals as well as the database, since they are opened through the shim too.
        // Reads, syncs and truncation carry on.
        if (full)
            return SQLITE_FULL;
        return Methods(f)->xWrite(Real(f), b, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 s) { return Methods(f)->xTruncate(Real(f), s); },
    [](sqlite3_file* f, int flags) { return Methods(f)->xSync(Real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* s) { return Methods(f)->xFileSize(Real(f), s); },
    [](sqlite3_file* f, int l) { return Methods(f)->xLock(Real(f), l); },
    [](sqlite3_file* f, int l) { return Methods(f)->xUnlock(Real(f), l); },
    [](sqlite3_file* f, int* r) { return Methods(f)->xCheckReservedLock(Real(f), r); },
    [](sqlite3_file* f, int op, void* a) { return Methods(f)->xFileControl(Real(f), op, a); },
    [](sqlite3_file* f) { return Methods(f)->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Methods(f)->xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
        return Methods(f)->xShmMap(Real(f), p, s, e, m);
    },
    [](sqlite3_file* f, int o, int n, int flags) {
        return Methods(f)->xShmLock(Real(f), o, n, flags);
    },
    [](sqlite3_file* f) { Methods(f)->xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int d) { return Methods(f)->xShmUnmap(Real(f), d); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
        return Methods(f)->xFetch(Real(f), o, n, p);
    },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Methods(f)->xUnfetch(Real(f), o, p); },
};

inline sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

inline int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                int* outFlags) {
    auto* shim = reinterpret_cast<File*>(file);
    // The real file's state lies directly behind the shim, in the block SQLite allocated from
    // szOsFile.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    const bool mainFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // CREATE has to go along with READWRITE, as it is not valid with READONLY. Journals and
    // temporary files keep their flags.
    if (readOnly && mainFile)
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    int local = 0;
    const int rc = RealVfs(vfs)->xOpen(RealVfs(vfs), name, shim->real, flags, &local);
    if (outFlags)
        *outFlags = local;
    // A null table tells SQLite that there is nothing to close after a failed open.
    file->pMethods = rc == SQLITE_OK ? &IO : nullptr;
    return rc;
}

// Installs itself as the default file layer for its lifetime.
class Installed {
public:
    Installed() {
        sqlite3_initialize();
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        m_vfs = *real;
        m_vfs.zName = "faulty";
        m_vfs.pAppData = real;
        // Room for both parts: with a 16-byte File and a real size of 120, SQLite allocates 136
        // bytes and the real file starts at byte 16.
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        m_vfs.xOpen = Open;
        m_vfs.pNext = nullptr;
        sqlite3_vfs_register(&m_vfs, 1);
        m_real = real;
    }
    ~Installed() {
        // The switches outlive this object, so they are reset lest the next test inherit a failing
        // disk.
        full = false;
        readOnly = false;
        // The real layer becomes the default again before the shim leaves the list.
        sqlite3_vfs_register(m_real, 1);
        sqlite3_vfs_unregister(&m_vfs);
    }
    // SQLite keeps the address of m_vfs, so the object must not be copied.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_real = nullptr;
};

} // namespace faulty_disk
