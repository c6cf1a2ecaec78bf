/*
 * Gives SQLite a read-only file layer over a SalvageFile. Each SalvageFile registers itself under
 * a fresh number in a locked map and takes the prefix plus that number as its name. vfs_open looks
 * that number up and ties the opened file to it, and reads then serve the file's bytes with any
 * given first page laid over the start. Writes, truncation and deletion fail; locks, syncs and
 * file controls do nothing; and SQLite is told that no other file exists. The opened file holds
 * only a pointer, so the SalvageFile must outlive it.
 */
#include "store/salvage_vfs.h"

#include "store/vfs_base.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr const char* prefix = "/snake-salvage/";

// Guards registry() and next_id, which constructors, destructors and vfs_open all touch and which
// may run on different threads.
std::mutex registry_mutex;
std::map<int, const SalvageFile*>& registry() {
    static std::map<int, const SalvageFile*> files;
    return files;
}
// Numbers are not reused, so a name left from an erased SalvageFile cannot open a later one.
int next_id = 0;

struct Open {
    sqlite3_file base;   // first, as SQLite requires
    const SalvageFile* source;
};

// This cast holds because base is Open's first member, so SQLite's file pointer is also the
// Open's.
const SalvageFile& source(sqlite3_file* f) { return *reinterpret_cast<Open*>(f)->source; }

int file_close(sqlite3_file*) { return SQLITE_OK; }

int file_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    const SalvageFile& s = source(f);
    auto* b = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    if (s.file.read(b, std::size_t(amount), std::uint64_t(offset), got) != 0) return SQLITE_IOERR_READ;
    // The first page of the store's own making, where one is given.
    const std::size_t page = s.first_page.size();
    // Only the part of a read inside the given page is replaced: with a 4096-byte page, a read of
    // 100 bytes at 0 comes wholly from the page, and a read at 4096 not at all.
    if (std::uint64_t(offset) < page) {
        const std::size_t from = std::size_t(offset), n = std::min(std::size_t(amount), page - from);
        std::memcpy(b, s.first_page.data() + from, n);
        // Raising got makes a file shorter than the page still read as whole across the page's
        // span.
        got = std::max(got, n);
    }
    // Only a read at offset 0 of at least 100 bytes holds the whole header, so other reads pass
    // unchanged.
    if (offset == 0 && got >= 100) {
        b[18] = b[19] = 1;   // rollback mode: no log to look for
        // A page count that no longer matches its check value is ignored,
        // and the file's own length counts.
        for (int i = 0; i < 4; ++i) b[92 + i] = static_cast<unsigned char>(~b[24 + i]);
    }
    if (got < std::size_t(amount)) {
        // A short read must zero the rest of the buffer, as SQLite expects with
        // SQLITE_IOERR_SHORT_READ.
        std::memset(b + got, 0, std::size_t(amount) - got);
        return SQLITE_IOERR_SHORT_READ;
    }
    return SQLITE_OK;
}

int file_write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int file_truncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int file_sync(sqlite3_file*, int) { return SQLITE_OK; }
int file_size(sqlite3_file* f, sqlite3_int64* size) {
    std::uint64_t n = 0;
    // A file shorter than the given first page is reported as that page's length, matching what
    // file_read serves.
    if (source(f).file.size(n) != 0) return SQLITE_IOERR_FSTAT;
    *size = sqlite3_int64(std::max<std::uint64_t>(n, source(f).first_page.size()));
    return SQLITE_OK;
}
int file_lock(sqlite3_file*, int) { return SQLITE_OK; }
int file_unlock(sqlite3_file*, int) { return SQLITE_OK; }
int file_check_reserved(sqlite3_file*, int* out) {
    *out = 0;
    return SQLITE_OK;
}
int file_control(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int file_sector_size(sqlite3_file*) { return 4096; }
// Immutable tells SQLite the bytes cannot change while the file is open, so it watches for no
// other writer.
int file_characteristics(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }

// Version 1: no shared memory, so no write-ahead log either.
const sqlite3_io_methods file_methods = {1,
                                         file_close,
                                         file_read,
                                         file_write,
                                         file_truncate,
                                         file_sync,
                                         file_size,
                                         file_lock,
                                         file_unlock,
                                         file_check_reserved,
                                         file_control,
                                         file_sector_size,
                                         file_characteristics,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr};

int vfs_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
    // pMethods stays null on any failure, so SQLite calls no close on a file that never opened.
    f->pMethods = nullptr;
    // Only a main database under the prefix opens here, and journals or any other file SQLite
    // tries fail.
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !name || std::strncmp(name, prefix, std::strlen(prefix)) != 0)
        return SQLITE_CANTOPEN;
    const std::lock_guard lock(registry_mutex);
    // atoi reads the number after the prefix, and a number that is not registered fails to open.
    const auto it = registry().find(std::atoi(name + std::strlen(prefix)));
    if (it == registry().end()) return SQLITE_CANTOPEN;
    auto* open = reinterpret_cast<Open*>(f);
    open->source = it->second;
    f->pMethods = &file_methods;
    if (out_flags) *out_flags = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int vfs_delete(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }
int vfs_access(sqlite3_vfs*, const char*, int, int* out) {
    *out = 0;   // nothing beside the file exists, as far as SQLite knows
    return SQLITE_OK;
}
int vfs_last_error(sqlite3_vfs*, int, char*) { return 0; }

}   // namespace

SalvageFile::SalvageFile(const store_files::File& f, std::vector<unsigned char> page)
    : file(f), first_page(std::move(page)) {
    const std::lock_guard lock(registry_mutex);
    // Registering under the lock before the name exists means no open can see a half-made entry.
    const int id = next_id++;
    registry()[id] = this;
    name_ = prefix + std::to_string(id);
}

SalvageFile::~SalvageFile() {
    const std::lock_guard lock(registry_mutex);
    // The number is read back from the name, so the entry erased is the one this object added.
    registry().erase(std::atoi(name_.c_str() + std::strlen(prefix)));
}

const char* salvage_vfs() {
    // sizeof(Open) tells SQLite how much room each opened file needs, so that source fits after
    // base.
    return register_vfs({"snake-salvage", int(sizeof(Open)), vfs_open, vfs_delete, vfs_access, vfs_last_error});
}
