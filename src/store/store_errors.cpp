#include "store/store_errors.h"

#include "store/store_files.h"

bool is_damage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_TOOBIG || primary == SQLITE_NOMEM;
}

bool is_damage_on_setup(int rc) {
    const int primary = rc & 0xff;
    return is_damage(rc) || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

std::string damage_of(int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_TOOBIG || primary == SQLITE_NOMEM) return "it holds a value far larger than any score";
    return sqlite3_errstr(rc);
}

StoreError failure(const SqliteDb& db, int rc, const std::string& file, bool writing) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return StoreError("The score file " + file + " is in use by another program.");
    }
    const std::string done = writing ? "written" : "read";
    if (primary == SQLITE_INTERRUPT || db.timed_out()) {
        return StoreError("The score file " + file + " could not be " + done +
                          " in the time a look-up or a save may take.");
    }
    std::string reason = db.error_text();
    // SQLite opens a file it may not write read-only, and then only says so;
    // the system knows why (no permission, a read-only file system).
    if (primary == SQLITE_READONLY && (!db.is_open() || sqlite3_system_errno(db.get()) == 0)) {
        if (const auto why = store_files::why_not_writable(file, store_files::folder_of(file))) {
            reason += " (" + *why + ")";
        }
    }
    return StoreError("The score file " + file + " could not be " + done + ": " + reason + ".");
}
