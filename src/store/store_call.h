#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "store/sqlite_db.h"

// How far one call of the store may go, whatever the files hold.
struct StoreLimits {
    // A look-up or a save, everything included: waits, the older file's
    // import, putting a damaged file aside and carrying its entries over.
    // (The score window's look-up reads two values: the second is quick
    // when the first had to repair, and all of it stays within 2 s.)
    std::chrono::milliseconds call_time{1600};
    // Of that, the wait for another program that holds the file.
    std::chrono::milliseconds busy_wait{1200};
    // SQLite's heap, whatever a file holds.
    std::int64_t sqlite_heap = 40 << 20;
    // The older INI score file: the real ones are a few KB.
    std::uint64_t old_file_bytes = 1 << 20;
};

// One look-up or save: its deadline, and what the store did on its own on
// the way, for the player.
class StoreCall {
public:
    explicit StoreCall(const StoreLimits& limits) : limits_(limits), deadline_(limits.call_time) {}
    const Deadline& deadline() const { return deadline_; }
    SqliteBounds bounds() const { return {deadline_, limits_.busy_wait}; }
    const StoreLimits& limits() const { return limits_; }
    void tell(std::string text) { notices_.push_back(std::move(text)); }
    // Everything told, one paragraph each.
    std::string notice() const {
        std::string all;
        for (const std::string& n : notices_) all += (all.empty() ? "" : "\n\n") + n;
        return all;
    }

private:
    StoreLimits limits_;
    Deadline deadline_;
    std::vector<std::string> notices_;
};

// The files of a store in its folder.
struct StorePlace {
    std::string folder;
    std::string file() const { return folder + "/snake.db"; }
    std::string old_file() const { return folder + "/snake.ini"; }
};
