/*
 * Builds a SQLite VFS from one layer's own open, delete, access and last-error callbacks, and
 * registers it. The other callbacks are filled in here: path names are returned exactly as given,
 * and randomness, sleep and time are passed on to SQLite's default VFS, which is looked up on each
 * call. register_vfs keeps every VFS it builds in a static map keyed by name and guarded by a
 * mutex, so a second call with the same name registers nothing and returns the name. The 0 passed
 * at registration keeps the new layer from becoming the default.
 */
#include "store/vfs_base.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

// The name is the file's, as the store gave it: no folder is looked up.
int full_pathname(sqlite3_vfs*, const char* name, int size, char* out) {
    // The name plus its terminator must fit the `size` bytes of `out`. For example, "db" needs 3
    // bytes, so a size of 2 returns SQLITE_CANTOPEN and writes nothing.
    const std::size_t n = std::strlen(name);
    if (n + 1 > std::size_t(size)) return SQLITE_CANTOPEN;
    std::memcpy(out, name, n + 1);
    return SQLITE_OK;
}

// A null name asks SQLite for its default VFS.
sqlite3_vfs* system_vfs() { return sqlite3_vfs_find(nullptr); }
int randomness(sqlite3_vfs*, int size, char* out) { return system_vfs()->xRandomness(system_vfs(), size, out); }
int sleep(sqlite3_vfs*, int micro) { return system_vfs()->xSleep(system_vfs(), micro); }
int current_time(sqlite3_vfs*, double* now) { return system_vfs()->xCurrentTime(system_vfs(), now); }

}   // namespace

const char* register_vfs(const VfsParts& parts) {
    static std::mutex mutex;
    // The map owns each struct. SQLite keeps the registered pointer, so the struct must live as
    // long as the registration does, and the static map keeps it for the life of the program.
    static std::map<std::string, std::unique_ptr<sqlite3_vfs>> registered;
    const std::lock_guard lock(mutex);
    // operator[] inserts an empty pointer for a new name, so a pointer that is already set means
    // this name was registered before.
    auto& vfs = registered[parts.name];
    if (vfs) return parts.name;
    vfs = std::make_unique<sqlite3_vfs>();
    // Version 1 tells SQLite to read only the members filled in here.
    vfs->iVersion = 1;
    vfs->szOsFile = parts.file_size;
    vfs->mxPathname = 1024;
    // Only the pointer is stored (the map key is a separate std::string), so the caller's name
    // must stay valid while the VFS is registered.
    vfs->zName = parts.name;
    vfs->xOpen = parts.open;
    vfs->xDelete = parts.remove;
    vfs->xAccess = parts.access;
    vfs->xFullPathname = full_pathname;
    vfs->xRandomness = randomness;
    vfs->xSleep = sleep;
    vfs->xCurrentTime = current_time;
    vfs->xGetLastError = parts.last_error;
    sqlite3_vfs_register(vfs.get(), 0);
    return parts.name;
}
