#include "store/salvage_vfs.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace {

struct SalvageFile {
    sqlite3_file base;    // first, as SQLite requires
    sqlite3_file* real;   // the default layer's file, right after this struct
};

sqlite3_vfs* real_vfs() { return sqlite3_vfs_find(nullptr); }
sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<SalvageFile*>(f)->real; }

int file_close(sqlite3_file* f) {
    sqlite3_file* r = real(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}

int file_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* r = real(f);
    const int rc = r->pMethods->xRead(r, buffer, amount, offset);
    if ((rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ) && offset == 0 && amount >= 100) {
        auto* b = static_cast<unsigned char*>(buffer);
        b[18] = b[19] = 1;   // rollback mode: no log to look for
        // A page count that no longer matches its check value is ignored,
        // and the file's own length counts.
        for (int i = 0; i < 4; ++i) b[92 + i] = static_cast<unsigned char>(~b[24 + i]);
    }
    return rc;
}

int file_write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int file_truncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int file_sync(sqlite3_file*, int) { return SQLITE_OK; }
int file_size(sqlite3_file* f, sqlite3_int64* size) {
    sqlite3_file* r = real(f);
    return r->pMethods->xFileSize(r, size);
}
int file_lock(sqlite3_file*, int) { return SQLITE_OK; }
int file_unlock(sqlite3_file*, int) { return SQLITE_OK; }
int file_check_reserved(sqlite3_file*, int* out) {
    *out = 0;
    return SQLITE_OK;
}
int file_control(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int file_sector_size(sqlite3_file*) { return 4096; }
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
    f->pMethods = nullptr;
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !name) return SQLITE_CANTOPEN;
    auto* file = reinterpret_cast<SalvageFile*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->real->pMethods = nullptr;
    const int read_only = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = real_vfs()->xOpen(real_vfs(), name, file->real, read_only, out_flags);
    if (rc != SQLITE_OK) return rc;
    f->pMethods = &file_methods;
    return SQLITE_OK;
}

int vfs_delete(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }
int vfs_access(sqlite3_vfs*, const char*, int, int* out) {
    *out = 0;   // nothing beside the file exists, as far as SQLite knows
    return SQLITE_OK;
}
int vfs_full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real_vfs()->xFullPathname(real_vfs(), name, size, out);
}
int vfs_randomness(sqlite3_vfs*, int size, char* out) { return real_vfs()->xRandomness(real_vfs(), size, out); }
int vfs_sleep(sqlite3_vfs*, int micro) { return real_vfs()->xSleep(real_vfs(), micro); }
int vfs_current_time(sqlite3_vfs*, double* now) { return real_vfs()->xCurrentTime(real_vfs(), now); }
int vfs_last_error(sqlite3_vfs*, int, char*) { return 0; }

}   // namespace

const char* salvage_vfs() {
    static constexpr const char* name = "snake-salvage";
    static std::once_flag once;
    std::call_once(once, [] {
        static sqlite3_vfs vfs{};
        vfs.iVersion = 1;
        vfs.szOsFile = int(sizeof(SalvageFile)) + real_vfs()->szOsFile;
        vfs.mxPathname = real_vfs()->mxPathname;
        vfs.zName = name;
        vfs.xOpen = vfs_open;
        vfs.xDelete = vfs_delete;
        vfs.xAccess = vfs_access;
        vfs.xFullPathname = vfs_full_pathname;
        vfs.xRandomness = vfs_randomness;
        vfs.xSleep = vfs_sleep;
        vfs.xCurrentTime = vfs_current_time;
        vfs.xGetLastError = vfs_last_error;
        sqlite3_vfs_register(&vfs, 0);
    });
    return name;
}
