#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "store/database_header.h"

// The rollback journal SQLite keeps beside a database while a save is under
// way, and leaves behind when a save is interrupted. SQLite plays a journal
// left behind back into the database when it next opens it, and a journal
// can also name another file for SQLite to delete afterwards (a
// "super-journal", for saves across several databases). So a journal is
// given to SQLite only if this store could have written it.
struct JournalVerdict {
    enum class Kind {
        inert,      // SQLite will not play it back (empty, or its header never completed)
        rollback,   // a journal this store could have left behind: SQLite rolls it back
        not_ours,   // anything else: it must not reach SQLite
    };
    Kind kind = Kind::inert;
    std::string why;   // for not_ours: what gives it away, in the player's words
};

// The largest journal a save of this store leaves behind is a few pages; a
// journal far larger is not one of ours, and playing it back would take long.
inline constexpr std::uint64_t largest_journal = 8u << 20;

// The journal's bytes (the whole file), and the header of the database it
// sits beside (none when that file is missing or empty).
JournalVerdict check_rollback_journal(std::span<const unsigned char> journal, const DatabaseHeader* database);
