#pragma once
#include "store/sqlite_db.h"
#include "store/store_opening.h"

// Names saved by earlier versions move to their key of today, once: the
// file then says so in its user_version. A store too large to do it by
// `until` keeps its earlier keys, which look-ups also try, and tries again
// on the next save. Runs inside the session's write transaction.
void move_keys(StoreSession& session, const Deadline& until);
