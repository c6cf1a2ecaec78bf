#include "store/sqlite_db.h"

#include <algorithm>
#include <thread>

#include "store/store_files.h"


void limit_sqlite_heap(std::int64_t bytes) { sqlite3_hard_heap_limit64(bytes); }

int SqliteDb::open(const std::string& path, int flags, const SqliteBounds& bounds, const char* vfs, int longest) {
    close();
    bounds_ = bounds;
    timed_out_ = false;
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, vfs);
    if (!db_) return rc;
    sqlite3_extended_result_codes(db_, 0);
    rebind();
    // Nothing in the file runs: no view, no trigger, no function its schema
    // names; and it cannot change the schema behind SQLite's back.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, longest);
    sqlite3_limit(db_, SQLITE_LIMIT_SQL_LENGTH, 100000);
    sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
    return rc;
}

void SqliteDb::rebind() {
    if (!db_) return;
    // Every 1000 steps of SQLite's machine: a statement past the deadline stops.
    sqlite3_progress_handler(db_, 1000, &SqliteDb::on_progress, this);
    sqlite3_busy_handler(db_, &SqliteDb::on_busy, this);
}

int SqliteDb::on_progress(void* self) {
    auto* db = static_cast<SqliteDb*>(self);
    if (!db->bounds_.deadline.passed()) return 0;
    db->timed_out_ = true;
    return 1;
}

int SqliteDb::on_busy(void* self, int /*count*/) {
    // Another program holds the file: try again every few milliseconds, as
    // long as the wait allowed for it lasts.
    const auto* db = static_cast<const SqliteDb*>(self);
    constexpr auto step = std::chrono::milliseconds(5);
    if (db->bounds_.give_up && *db->bounds_.give_up) return 0;
    const auto end = std::min(db->bounds_.busy_end, db->bounds_.deadline.end());
    if (Deadline::Clock::now() + step >= end) return 0;
    std::this_thread::sleep_for(step);
    return 1;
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
    int err = sqlite3_system_errno(db_);
    // SQLite asks its file layer for the system's reason only for failures
    // inside a statement, not for those while committing it: the layer knows
    // it all the same.
    const int primary = sqlite3_errcode(db_) & 0xff;
    sqlite3_vfs* vfs = nullptr;
    if (err == 0 && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) &&
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) == SQLITE_OK && vfs && vfs->xGetLastError)
        err = vfs->xGetLastError(vfs, 0, nullptr);
    // SQLite keeps no system reason for a full disk.
    if (err != 0) text += " (" + store_files::reason(err) + ")";
    else if (sqlite3_errcode(db_) == SQLITE_FULL) text += " (" + store_files::reason(store_files::full_disk_error()) + ")";
    return text;
}

SqliteStatement::SqliteStatement(const SqliteDb& db, const char* sql)
    : prepared_(sqlite3_prepare_v2(db.get(), sql, -1, &stmt_, nullptr)) {}

int SqliteStatement::bind_text(int index, std::string_view text) {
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
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

std::string SqliteStatement::column_text(int column) {
    const unsigned char* data = sqlite3_column_text(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    return data ? std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}
