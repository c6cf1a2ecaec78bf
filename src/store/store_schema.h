#pragma once
#include <cstdint>

// The store's one table and what marks its files.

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

// The application id the store writes into the files it makes ("Snk1").
inline constexpr std::uint32_t store_application_id = 0x536e6b31;
// The one a new store has while a replacement fills it ("Snk0"): it takes
// store_application_id in the transaction that completes it. So a file at
// the new store's name with this mark is one the game began and never
// finished, and may go; a copy of a store (a backup someone kept there)
// has the other, and is put aside.
inline constexpr std::uint32_t unfinished_application_id = 0x536e6b30;
