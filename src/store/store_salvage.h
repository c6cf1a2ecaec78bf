#pragma once
#include <cstdint>
#include <string>

#include "store/sqlite_db.h"
#include "store/store_files.h"

// Carrying what can still be read of a damaged score file into a new one.
struct SalvageReport {
    bool table_found = false;         // the file holds a real table named settings
    std::uint64_t entries = 0;        // scores carried (each with its level, where it had one)
    std::uint64_t rows = 0;           // values carried, of every kind
    bool complete = false;            // every row of the table was read
    bool timed_out = false;           // the deadline came first
    int target_failure = SQLITE_OK;   // SQLite's code when the new store could not take a row
};

// The longest text or blob the salvage reads from a damaged file: longer
// than any name or value the store writes, far shorter than what would
// make reading one row slow.
inline constexpr int longest_salvaged = 256 << 10;

// Reads the table `settings` of the damaged file (only a real table, never
// a view or a virtual table) and puts every row it can read into `target`,
// an open store inside a transaction: from the front up to the first
// damaged place, then from the back up to the same. Nothing of the file
// runs: its rows are read through a schema of the store's own making that
// gives the table's stored columns and nothing else (no default, no
// generated column, no check), and SQLite's length limits are lowered.
// Text stays text whatever the file's encoding; names are keyed as the
// store keys them. Reading and inserting stop at the deadline.
SalvageReport carry_rows(const store_files::File& source, SqliteDb& target, const Deadline& until);
