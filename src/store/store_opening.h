#pragma once
#include <memory>
#include <string>

#include "store/database_header.h"
#include "store/sqlite_db.h"
#include "store/store_call.h"
#include "store/store_files.h"
#include "store/store_schema.h"
#include "store/store_vfs.h"

// Opening the score store: the files beside it first, then the file itself,
// and SQLite only on a file that passed, through the store's file layer.

enum class Use { read, write };

// Sets up a connection to a store file as every connection of the store is
// set up: the save on the disk when it returns, nothing in TMPDIR.
int set_up_connection(SqliteDb& db);

// An open, sound store inside a transaction, with the statement of a
// look-up or a save prepared.
struct StoreSession {
    std::unique_ptr<VfsFolder> files;             // before the connection, so it outlives it
    SqliteDb db;
    std::unique_ptr<SqliteStatement> statement;   // after the connection, so finalized before it closes
    bool old_keys = false;                        // names may still be kept under their earlier key

    StoreSession() = default;
    StoreSession(StoreSession&&) = default;
    StoreSession& operator=(StoreSession&&) = delete;   // would close the files before the connection
    ~StoreSession() { close(); }
    // The statement, the connection, then the files, in that order.
    void close() {
        statement.reset();
        db.close();
        files.reset();
    }
    bool moved() const { return files && files->moved(); }
};

// The store file as it was judged: a replacement goes ahead only if it is
// still exactly that once it holds the write lock.
struct Judged {
    store_files::Identity identity;
    std::string head;   // its first bytes
    std::uint64_t size = 0;
    bool operator==(const Judged&) const = default;
};

struct Opening {
    enum class Verdict { open, missing, damaged, moved };
    Verdict verdict = Verdict::missing;
    StoreSession session;   // when open
    Why damage;             // when damaged: what is wrong
    Judged judged;          // when damaged: the file judged
};

// The file as it is now, by the handle given.
Judged judge(const store_files::File& file);

// Files beside the store that SQLite would act on and that this store did
// not write (a write-ahead log, a journal that is no file) are put aside
// first, and the call tells the player. Anything but a regular file in the
// store's place is refused (StoreFailure). A store missing on a save is
// made.
Opening open_store(StoreCall& call, Use use);

// Removes what a replacement that died left behind (its new store, the
// damaged store's second name), or puts it aside where it is not a mere
// second name or a half-made store of the game's own. Called while the
// store's write lock is held: no replacement is under way.
void clean_up_after_replacements(const store_files::Folder& folder, const store_files::Identity& store,
                                 StoreCall& call);
