#pragma once
#include <cstdint>
#include <string>

// The store's SQL, all of it that writes or reads the table, and what marks
// its files. (The salvage builds its reads from the damaged file's own
// column names: store_salvage.cpp.)

// The text SQLite keeps for the table; a file whose table reads otherwise
// was not made by this store.
inline constexpr const char* table_sql =
    "CREATE TABLE settings(app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY(app, section, key)) WITHOUT ROWID";

// Statements a session is opened with.
inline constexpr const char* lookup_sql = "SELECT value FROM settings WHERE app = ?1 AND section = ?2 AND key = ?3";
inline constexpr const char* save_sql =
    "INSERT OR REPLACE INTO settings(app, section, key, value) VALUES(?1, ?2, ?3, ?4)";
// An entry carried from another file (the earlier INI, a damaged store):
// one already there is kept.
inline constexpr const char* carry_sql =
    "INSERT OR IGNORE INTO settings(app, section, key, value) VALUES(?1, ?2, ?3, ?4)";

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

// Marks a file as made by the store (or begun by it).
inline std::string mark_sql(std::uint32_t application_id) {
    return "PRAGMA application_id=" + std::to_string(application_id);
}
// Says the file's names are kept under today's keys.
inline std::string current_keys_sql() { return "PRAGMA user_version=" + std::to_string(current_keys); }
// Makes a new store in an empty file: the table, today's keys, the mark.
inline std::string make_store_sql(std::uint32_t application_id) {
    return std::string(table_sql) + "; " + current_keys_sql() + "; " + mark_sql(application_id);
}
