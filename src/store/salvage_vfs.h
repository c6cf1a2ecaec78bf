#pragma once

// SQLite's file layer for reading a damaged store: the one file it is
// opened on, read-only and as if it could not change. SQLite sees no
// journal, log or other file beside it (so it plays nothing back and
// deletes nothing), takes no lock and writes nothing. Reads of the header
// show the file in rollback mode and leave SQLite to take its length from
// the file, not from a page count in the header that may be wrong.
//
// The name to give sqlite3_open_v2; registered on first use.
const char* salvage_vfs();
