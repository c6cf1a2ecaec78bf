/*
 * Turns SQLite result codes into what they mean for the store: is_damage and is_damage_on_setup
 * decide whether a failure counts as a damaged file, damage_of says what is wrong with it, and
 * failure builds the player's message. Each compares only the primary code, so extended codes
 * count as their family.
 */
#include "store/store_errors.h"

#include "store/store_files.h"
#include "store/store_vfs.h"

bool is_damage(int rc) {
    // The low byte is the primary code: SQLITE_IOERR_READ (266) gives SQLITE_IOERR (10).
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_TOOBIG || primary == SQLITE_NOMEM;
}

bool is_damage_on_setup(int rc) {
    const int primary = rc & 0xff;
    return is_damage(rc) || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

Why damage_of(int rc) {
    const int primary = rc & 0xff;
    // Reported as a value too large, not in SQLite's own words.
    if (primary == SQLITE_TOOBIG || primary == SQLITE_NOMEM) return Why{Why::Cause::value_too_large};
    return Why{Why::Cause::sqlite, sqlite3_errstr(rc)};
}

StoreFailure failure(const SqliteDb& db, int rc, const std::string& file, bool writing) {
    const int primary = rc & 0xff;
    StoreMessage m;
    m.file = file;
    m.writing = writing;
    // Checked before the deadline, so a wait refused after the deadline passed still reads as in
    // use.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        m.kind = StoreMessage::Kind::in_use;
        return StoreFailure(m);
    }
    if (primary == SQLITE_INTERRUPT || db.timed_out()) {
        m.kind = StoreMessage::Kind::too_slow;
        return StoreFailure(m);
    }
    m.kind = StoreMessage::Kind::sqlite_failure;
    m.reason = db.error_text();
    // SQLite works on a file it may not write read-only, and then only says
    // so; the system said why when it was opened (no permission, a
    // read-only file system).
    if (primary == SQLITE_READONLY && db.is_open() && sqlite3_system_errno(db.get()) == 0) {
        const store_files::File* f = store_file_of(db.get());
        // Added only when the file's open recorded a reason.
        if (f && f->why_read_only() != 0) m.reason += " (" + store_files::reason(f->why_read_only()) + ")";
    }
    return StoreFailure(m);
}
