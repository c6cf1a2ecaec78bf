#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "store/database_header.h"
#include "store/store_message.h"

// The rollback journal SQLite keeps beside a database while a save is under
// way, and leaves behind when a save is interrupted. SQLite plays a journal
// left behind back into the database when it next opens it: it writes the
// pages the journal holds, cuts or grows the file to the length the
// journal gives, and may delete another file the journal names. So a
// journal is played back only if what it leaves is a sound store of this
// game, with no more change than one of its own saves could have made.
struct JournalVerdict {
    enum class Kind {
        inert,      // SQLite will not play it back (empty, or its header never completed)
        rollback,   // a journal this store could have left behind: it may be played back
        not_ours,   // anything else: it must not reach SQLite
    };
    Kind kind = Kind::inert;
    Why why;   // for not_ours: what gives it away
};

// The largest journal a save of this store leaves behind is a few pages; a
// journal far larger is not one of ours, and playing it back would take long.
inline constexpr std::uint64_t largest_journal = 8u << 20;

// The database the journal sits beside, as it is now: its header (none when
// the file is empty or missing), its length, and a way to read its bytes
// (true when all `count` came).
struct JournaledFile {
    std::optional<DatabaseHeader> header;
    std::uint64_t size = 0;
    std::function<bool(unsigned char* into, std::size_t count, std::uint64_t offset)> read;
};

// The journal's bytes (the whole file).
JournalVerdict check_rollback_journal(std::span<const unsigned char> journal, const JournaledFile& database);

// Whether a first page, as a journal would put it back, is one of this
// game's stores `pages` pages long (a save journals the first page before
// it changes anything); the reason when it is not.
std::optional<Why> first_page_problem(std::span<const unsigned char> page, std::uint32_t pages);
