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

// The application id the store writes into the files it makes ("Snk1"), so
// that it can tell a new store of its own, left half made, from a file
// someone else put there.
inline constexpr std::uint32_t store_application_id = 0x536e6b31;
