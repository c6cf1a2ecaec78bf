#pragma once
#include <cstdint>
#include <string>

#include "store/sqlite_db.h"

// Carrying what can still be read of a damaged score file into a new one.
struct SalvageReport {
    bool table_found = false;         // the file holds a real table named settings
    std::uint64_t entries = 0;        // scores carried (each with its level, where it had one)
    std::uint64_t rows = 0;           // values carried, of every kind
    bool complete = false;            // every row of the table was read
    bool timed_out = false;           // the deadline came first
    int target_failure = SQLITE_OK;   // SQLite's code when the new store could not take a row
};

// Reads the table `settings` of the damaged file `source` (only a real
// table, never a view or a virtual table: nothing of the file runs) and puts
// every row it can read into `target`, an open store inside a transaction:
// from the front up to the first damaged place, then from the back up to
// the same. Text stays text whatever the file's encoding; names are keyed
// as the store keys them. Reading and inserting stop at the deadline.
SalvageReport carry_rows(const std::string& source, SqliteDb& target, const Deadline& until);
