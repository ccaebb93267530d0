#pragma once
// The raw rows of a preference database, read past the game's own code: what a file really
// holds, to compare against what the game meant to write.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace store_rows {

// Every row as "key|kind|value" (the value as SQL quotes it, so 1 and '1' differ), by key.
inline std::vector<std::string> Read(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // Immutable: a read leaves no -wal or -shm beside the file (the golden store stays as made).
    const std::string uri = "file:" + file.string() + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM preferences ORDER BY key", -1,
                           &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back(
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "|" +
                std::to_string(sqlite3_column_int(stmt, 1)) + "|" +
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

} // namespace store_rows
