#pragma once
#include <chrono>
#include <cstdint>

// How far one call of the store may go, whatever the files hold.
struct StoreLimits {
    // A look-up or a save, everything included: waits, the older file's
    // import, putting a damaged file aside and carrying its entries over.
    std::chrono::milliseconds call_time{1600};
    // Of that, the wait for another program that holds the file: once for
    // the whole call, however often the call opens the file.
    std::chrono::milliseconds busy_wait{1200};
    // SQLite's heap, whatever a file holds.
    std::int64_t sqlite_heap = 40 << 20;
    // The older INI score file: the real ones are a few KB.
    std::uint64_t old_file_bytes = 1 << 20;
};
