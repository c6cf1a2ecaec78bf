#pragma once
#include <string>

#include "store/sqlite_db.h"
#include "store/store_message.h"

// What SQLite's failures on the score file mean to the player.

// The file is not a sound store: SQLite found it damaged, or it holds more
// than a score store ever does (a value SQLite refuses to make, or one
// that would take more memory than the store may use: the store's own
// input is far shorter).
bool is_damage(int rc);
// The same, while a connection is set up and the SQL is the store's own: an
// error then comes from the file (a schema that does not parse, a format
// SQLite does not know).
bool is_damage_on_setup(int rc);
// What is wrong with a file that SQLite found damaged.
Why damage_of(int rc);

// The failure, for the player: in use, took too long, or SQLite's words
// with the system's reason behind them.
StoreFailure failure(const SqliteDb& db, int rc, const std::string& file, bool writing);
