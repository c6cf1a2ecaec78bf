#pragma once
#include <string>

#include "store/store_files.h"
#include "store/store_message.h"

// What becomes of a rollback journal found beside the store: decided here
// alone, at each moment the store meets one; the opening, the file layer
// and the replacement ask, and do what they are told. A journal is never
// deleted unless a save of this store left it and SQLite would not play it
// back; anything else SQLite would act on and that is no save's goes aside.
enum class JournalMoment {
    // Before SQLite opens the store, without reading the journal: only what
    // is plain from its name (no file, a second name of another file).
    before_opening,
    // SQLite holds the exclusive lock and is about to play it back.
    playback,
    // A save is about to make its own journal (SQLite holds the reserved
    // lock and found none to play back): one there is no live save's.
    new_save,
    // A damaged store is being replaced under its write lock: its journal
    // goes with it.
    replacing,
};

struct JournalFate {
    enum class Action {
        leave,       // nothing there, or nothing to do now
        play,        // SQLite plays back `bytes`, the journal as checked
        held,        // another program holds it: the store is in use until it lets go
        remove,      // left by a save of this store, and inert: it goes
        put_aside,   // not a save's: moved aside, for `why`
    };
    Action action = Action::leave;
    Why why;
    std::string bytes;
    store_files::Identity identity;   // the journal's file (play, remove)
};

// `database` is the store's file, as SQLite has it open (needed for
// playback and new_save; may be null for the others).
JournalFate journal_fate(const store_files::Folder& folder, const std::string& name, JournalMoment moment,
                         const store_files::File* database);

// Whether a journal may be played back into the store when SQLite opens
// it: then the store's header may be one a save left half-written.
bool journal_may_play(const store_files::Folder& folder, const std::string& name);
