#pragma once
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <utility>

// A small owner of an SQLite connection and of its statements. Calls give
// back SQLite's result codes; what a failure means is up to the caller.
class SqliteDb {
public:
    SqliteDb() = default;
    ~SqliteDb() { close(); }
    SqliteDb(SqliteDb&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}
    SqliteDb& operator=(SqliteDb&& other) noexcept {
        if (this != &other) {
            close();
            db_ = std::exchange(other.db_, nullptr);
        }
        return *this;
    }
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    int open(const std::string& path, int flags);
    void close();
    bool is_open() const { return db_ != nullptr; }
    sqlite3* get() const { return db_; }
    // Runs statements that return no rows.
    int exec(const char* sql);
    // SQLite's text for the last failure, and the system's reason behind it.
    std::string error_text() const;

private:
    sqlite3* db_ = nullptr;
};

class SqliteStatement {
public:
    SqliteStatement(const SqliteDb& db, const char* sql);
    ~SqliteStatement() { sqlite3_finalize(stmt_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The result of preparing the statement.
    int prepared() const { return prepared_; }
    int bind_text(int index, std::string_view text);
    int bind_blob(int index, std::string_view bytes);
    // SQLITE_ROW, SQLITE_DONE or a failure.
    int step() { return sqlite3_step(stmt_); }
    int reset() {
        sqlite3_clear_bindings(stmt_);
        return sqlite3_reset(stmt_);
    }
    int column_type(int column) { return sqlite3_column_type(stmt_, column); }
    // A column's bytes as stored (text or blob; numbers as their text).
    std::string column_bytes(int column);

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepared_ = SQLITE_MISUSE;
};
