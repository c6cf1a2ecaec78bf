/*
 * Wraps SQLite's C calls for one connection and its prepared statements, passing SQLite's result
 * codes back unchanged. SqliteDb owns the handle; each SqliteStatement prepares against it and
 * finalizes itself when destroyed.
 */
#include "platform/qt/sqlite_db.h"

#include <cstring>

int SqliteDb::open(const std::string& path, int flags) {
    // Reopening first drops any connection already held, so the old handle is not left open.
    close();
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    // SQLite gives a handle even when opening fails, so error_text can still read the message;
    // later calls give primary codes only.
    if (db_) sqlite3_extended_result_codes(db_, 0);
    return rc;
}

void SqliteDb::close() {
    // Every statement is finalized by its owner first, so this closes at once.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int SqliteDb::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

std::string SqliteDb::error_text() const {
    if (!db_) return "out of memory";
    std::string text = sqlite3_errmsg(db_);
    if (const int err = sqlite3_system_errno(db_); err != 0) text += std::string(" (") + std::strerror(err) + ")";
    return text;
}

SqliteStatement::SqliteStatement(const SqliteDb& db, const char* sql)
    : prepared_(sqlite3_prepare_v2(db.get(), sql, -1, &stmt_, nullptr)) {}

int SqliteStatement::bind_text(int index, std::string_view text) {
    // SQLite takes the length as an int, so a longer input is refused rather than cut short.
    if (text.size() > 0x7fffffff) return SQLITE_TOOBIG;
    return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::bind_blob(int index, std::string_view bytes) {
    // An empty blob still has to be a blob, not NULL.
    static const char none = 0;
    if (bytes.size() > 0x7fffffff) return SQLITE_TOOBIG;
    return sqlite3_bind_blob(stmt_, index, bytes.empty() ? &none : bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT);
}

std::string SqliteStatement::column_bytes(int column) {
    const void* data = sqlite3_column_blob(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    // A NULL column and an empty blob both come back as an empty string.
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}
