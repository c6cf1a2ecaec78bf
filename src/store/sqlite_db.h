#pragma once
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The time one look-up or save may take, waits and repairs included: the
// game does not answer while the store works.
class Deadline {
public:
    using Clock = std::chrono::steady_clock;
    explicit Deadline(Clock::duration budget) : end_(Clock::now() + budget) {}
    bool passed() const { return Clock::now() >= end_; }
    Clock::time_point end() const { return end_; }
    // The same deadline, moved earlier: what a step must leave for the rest.
    Deadline earlier(Clock::duration reserve) const { return Deadline(end_ - reserve, 0); }
    // A deadline at the given share of the time left.
    Deadline share(double part) const {
        const auto now = Clock::now();
        return Deadline(now + std::chrono::duration_cast<Clock::duration>((end_ - now) * part), 0);
    }

private:
    Deadline(Clock::time_point end, int) : end_(end) {}
    Clock::time_point end_;
};

// How far SQLite may go on a file that anyone may have written.
struct SqliteBounds {
    Deadline deadline;
    // Until when to wait for another program that holds the file: one wait
    // for a whole look-up or save, however many times it opens the file.
    Deadline::Clock::time_point busy_end{};
    // Set when waiting is pointless (the file was replaced meanwhile).
    const bool* give_up = nullptr;
};

// SQLite's heap, for the whole program: whatever a file holds, the store's
// memory stays below this (the store is SQLite's only user in the game).
void limit_sqlite_heap(std::int64_t bytes);

// The longest text or blob SQLite makes for the store: names and values the
// game writes are far shorter.
inline constexpr int longest_value = 1 << 20;

// A small owner of an SQLite connection and of its statements. Calls give
// back SQLite's result codes; what a failure means is up to the caller.
class SqliteDb {
public:
    SqliteDb() = default;
    ~SqliteDb() { close(); }
    SqliteDb(SqliteDb&& other) noexcept
        : db_(std::exchange(other.db_, nullptr)),
          bounds_(other.bounds_),
          timed_out_(other.timed_out_) {
        rebind();
    }
    SqliteDb& operator=(SqliteDb&& other) noexcept {
        if (this != &other) {
            close();
            db_ = std::exchange(other.db_, nullptr);
            bounds_ = other.bounds_;
            timed_out_ = other.timed_out_;
            rebind();
        }
        return *this;
    }
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens a connection whose every statement stops at the deadline, that
    // waits for another program only within the bounds, runs nothing the
    // file brings along (no views, triggers or functions from its schema)
    // and makes no text or blob longer than `longest` bytes. `vfs` is
    // SQLite's file layer to use.
    int open(const std::string& path, int flags, const SqliteBounds& bounds, const char* vfs,
             int longest = longest_value);
    void close();
    bool is_open() const { return db_ != nullptr; }
    sqlite3* get() const { return db_; }
    // Runs statements that return no rows.
    int exec(const char* sql);
    // SQLite's text for the last failure, and the system's reason behind it.
    std::string error_text() const;
    // Whether a statement was stopped because the deadline passed.
    bool timed_out() const { return timed_out_; }
    // The deadline statements stop at; a step may set an earlier one for a
    // while.
    const Deadline& deadline() const { return bounds_.deadline; }
    void set_deadline(const Deadline& d) {
        bounds_.deadline = d;
        timed_out_ = false;
    }

private:
    static int on_progress(void* self);
    static int on_busy(void* self, int count);
    void rebind();
    sqlite3* db_ = nullptr;
    SqliteBounds bounds_{Deadline(std::chrono::seconds(0)), {}, nullptr};
    bool timed_out_ = false;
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
    // Text or a blob, as the bytes are kept (see StoredName).
    int bind(int index, std::string_view bytes, bool text) {
        return text ? bind_text(index, bytes) : bind_blob(index, bytes);
    }
    // SQLITE_ROW, SQLITE_DONE or a failure.
    int step() { return sqlite3_step(stmt_); }
    int reset() {
        sqlite3_clear_bindings(stmt_);
        return sqlite3_reset(stmt_);
    }
    int column_type(int column) { return sqlite3_column_type(stmt_, column); }
    sqlite3_stmt* get() const { return stmt_; }
    std::int64_t column_int(int column) { return sqlite3_column_int64(stmt_, column); }
    // A column's bytes as stored (text or blob; numbers as their text).
    std::string column_bytes(int column);
    // A column's text in UTF-8, whatever encoding the file keeps text in.
    std::string column_text(int column);

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepared_ = SQLITE_MISUSE;
};
