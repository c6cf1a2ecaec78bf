#pragma once
#include <memory>
#include <string>

#include "store/sqlite_db.h"
#include "store/store_call.h"
#include "store/store_files.h"

// Opening the score store: the files beside it first, then the file itself,
// and SQLite only on a file that passed.

enum class Use { read, write };

// The text SQLite keeps for the table; a file whose table reads otherwise
// was not made by this store.
inline constexpr const char* table_sql =
    "CREATE TABLE settings(app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY(app, section, key)) WITHOUT ROWID";

// Statements a session is opened with.
inline constexpr const char* lookup_sql = "SELECT value FROM settings WHERE app = ?1 AND section = ?2 AND key = ?3";
inline constexpr const char* save_sql =
    "INSERT OR REPLACE INTO settings(app, section, key, value) VALUES(?1, ?2, ?3, ?4)";

// The file's user_version once its names are kept as name_key keeps them.
inline constexpr int current_keys = 1;

// Sets up a connection to a store file as every connection of the store is
// set up: the save on the disk when it returns, nothing in TMPDIR.
int set_up_connection(SqliteDb& db);

// An open, sound store inside a transaction, with the statement of a
// look-up or a save prepared.
struct StoreSession {
    SqliteDb db;
    std::unique_ptr<SqliteStatement> statement;   // after the connection, so finalized before it closes
    bool old_keys = false;                        // names may still be kept under their earlier key
};

struct Opening {
    enum class Verdict { open, missing, damaged };
    Verdict verdict = Verdict::missing;
    StoreSession session;             // when open
    std::string damage;               // when damaged: what is wrong, in a few words
    store_files::Identity identity;   // of the file judged
};

// Files beside the store that SQLite would act on and that this store did
// not write (a journal it could not have left, a write-ahead log) are put
// aside first, and the call tells the player. Anything but a regular file
// is refused with a StoreError. A store missing on a save is made.
Opening open_store(const StorePlace& place, Use use, StoreCall& call);
