// SQLite's lock protocol, once for every system: which bytes a level holds
// and in which order they are taken and given back, as SQLite's own file
// layers do it, so that other programs using SQLite see the store's locks
// and the store sees theirs. The system's part is a byte-range lock taken,
// changed or given back without waiting (store_files_linux.cpp,
// store_files_windows.cpp).
#include "store/lock_bytes.h"
#include "store/store_files.h"

namespace store_files {

// A reader holds the shared range, taken under the pending byte, so that a
// writer waiting for its exclusive lock keeps new readers out; a writer
// adds the reserved byte, then the pending byte, then the shared range
// whole.
Locked File::lock(Lock level) {
    if (level_ >= level) return Locked::done;
    if (level == Lock::shared) {
        if (const Locked gate = take_bytes(lock_bytes::pending, reader_gate()); gate != Locked::done) return gate;
        const Locked got = take_bytes(lock_bytes::shared, Hold::shared);
        release_bytes(lock_bytes::pending);
        if (got == Locked::done) level_ = Lock::shared;
        return got;
    }
    if (level == Lock::reserved) {
        const Locked got = take_bytes(lock_bytes::reserved, Hold::exclusive);
        if (got == Locked::done) level_ = Lock::reserved;
        return got;
    }
    if (level_ < Lock::pending) {
        if (const Locked got = take_bytes(lock_bytes::pending, Hold::exclusive); got != Locked::done) return got;
        level_ = Lock::pending;
    }
    const Locked got = change_bytes(lock_bytes::shared, Hold::exclusive);
    if (got == Locked::done) level_ = Lock::exclusive;
    return got;
}

void File::unlock(Lock level) {
    if (level_ <= level) return;
    if (level_ == Lock::exclusive) {
        if (level == Lock::shared) change_bytes(lock_bytes::shared, Hold::shared);
        else release_bytes(lock_bytes::shared);
    } else if (level == Lock::none && level_ >= Lock::shared) {
        release_bytes(lock_bytes::shared);
    }
    if (level_ >= Lock::reserved) release_bytes(lock_bytes::reserved);
    if (level_ >= Lock::pending) release_bytes(lock_bytes::pending);
    level_ = level;
}

Lock File::lock_level() const { return level_; }

bool File::reserved_elsewhere() const { return level_ < Lock::reserved && bytes_held_elsewhere(lock_bytes::reserved); }

}   // namespace store_files
