#pragma once
#include "store/sqlite_db.h"
#include "store/store_opening.h"

// Names saved by earlier versions move to their key of today, once: the
// file then says so in its user_version. They move a few rows at a time,
// in the table's order, and no statement is stopped halfway (SQLite would
// roll back the whole save with it): by `until` the rows not yet reached
// stay under their earlier keys, which look-ups also try, and the next
// save goes on. Runs inside the session's write transaction; SQLite's
// code, SQLITE_OK when the transaction goes on.
int move_keys(StoreSession& session, const Deadline& until);
