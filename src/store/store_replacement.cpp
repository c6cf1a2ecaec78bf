#include "store/store_replacement.h"

#include <thread>

#include "store/journal_policy.h"
#include "store/store_errors.h"
#include "store/store_salvage.h"

namespace files = store_files;

namespace {

// What the carrying leaves for the rest of the call: committing the new
// store, and the look-up or save itself.
constexpr auto reserve = std::chrono::milliseconds(400);

StoreMessage about(StoreCall& call, const Why& why, StoreMessage::Kind kind, std::string reason = {}) {
    StoreMessage m;
    m.kind = kind;
    m.file = call.file();
    m.why = why;
    m.reason = std::move(reason);
    return m;
}

// The damaged file could not be replaced, because of SQLite's failure.
StoreMessage not_replaced(StoreCall& call, const Why& why, const StoreFailure& failed) {
    StoreMessage m = about(call, why, StoreMessage::Kind::not_replaced);
    m.because.push_back(failed.message());
    return m;
}

// The write lock on the damaged file, waiting for another game's save to
// end as long as the call may wait.
void lock_for_writing(StoreCall& call, files::File& file) {
    for (files::Lock level : {files::Lock::shared, files::Lock::reserved}) {
        for (;;) {
            const files::Locked got = file.lock(level);
            if (got == files::Locked::done) break;
            const bool wait =
                got == files::Locked::busy && Deadline::Clock::now() + std::chrono::milliseconds(5) < call.busy_end();
            if (!wait) {
                StoreMessage m;
                m.kind = StoreMessage::Kind::in_use;
                m.file = call.file();
                call.fail(std::move(m));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

// The new store, made and filled under its own name and on the disk when
// this returns: first the table and the mark that says the game made it,
// then every entry that can be read from the damaged file, and the mark
// that it is finished (see unfinished_application_id). Its journal is
// kept in memory: a store that is not finished is never used, and goes when
// the next save finds it.
struct Files {
    files::File made;             // the new store, just made
    const files::File& damaged;   // the damaged one, to read
};

SalvageReport build(StoreCall& call, const files::Folder& folder, Files f, const Why& why) {
    const files::File& damaged = f.damaged;
    VfsFolder files(folder);
    SqliteDb db;
    const std::string name = files.hand_over(StoreNames::new_store, std::move(f.made));
    int rc = db.open(name, SQLITE_OPEN_READWRITE, call.bounds(), store_vfs());
    if (rc == SQLITE_OK) rc = db.exec("PRAGMA journal_mode=MEMORY");
    if (rc == SQLITE_OK) rc = set_up_connection(db);
    if (rc == SQLITE_OK) {
        rc = db.exec(("BEGIN; " + make_store_sql(unfinished_application_id) + "; COMMIT").c_str());
    }
    if (rc == SQLITE_OK) rc = db.exec("BEGIN");
    if (rc != SQLITE_OK) call.fail(not_replaced(call, why, failure(db, rc, call.file(), true)));
    const SalvageReport report = carry_rows(damaged, db, call.deadline().earlier(reserve));
    rc = report.target_failure;
    // Complete: marked as a store of the game's, in the same transaction.
    if (rc == SQLITE_OK) rc = db.exec(mark_sql(store_application_id).c_str());
    if (rc == SQLITE_OK) rc = db.exec("COMMIT");
    if (rc != SQLITE_OK) call.fail(not_replaced(call, why, failure(db, rc, call.file(), true)));
    return report;
}

StoreMessage told(const Why& why, const SalvageReport& report, const std::string& aside) {
    StoreMessage m;
    m.why = why;
    m.aside = aside;
    m.count = report.entries;
    m.timed_out = report.timed_out;
    m.kind = report.rows == 0  ? StoreMessage::Kind::damaged_nothing_read
             : report.complete ? StoreMessage::Kind::damaged_all_read
                               : StoreMessage::Kind::damaged_some_read;
    return m;
}

}   // namespace

bool replace_damaged(StoreCall& call, const Why& why, const Judged& judged) {
    const files::Folder& folder = *call.folder(true);
    files::Opened store = folder.open_file(StoreNames::store, files::Access::read_write);
    if (!store.file || !(store.file->identity() == judged.identity)) return false;
    if (store.file->read_only()) {
        // The player may not write it (nor, then, replace it): the reason,
        // not "in use" when its write lock is refused.
        StoreMessage cannot;
        cannot.kind = StoreMessage::Kind::sqlite_failure;
        cannot.file = call.file();
        cannot.writing = true;
        cannot.reason = files::reason(store.file->why_read_only());
        StoreMessage m = about(call, why, StoreMessage::Kind::not_replaced);
        m.because.push_back(std::move(cannot));
        call.fail(std::move(m));
    }
    lock_for_writing(call, *store.file);
    // Under the lock: still the file judged, under the store's name, as it was.
    if (!(folder.look(StoreNames::store).identity == judged.identity) || !(judge(*store.file) == judged)) return false;
    clean_up_after_replacements(folder, judged.identity, call);

    // The damaged file gets its second name first, so that it always has one.
    if (const int error = folder.link(StoreNames::store, StoreNames::replaced))
        call.fail(about(call, why, StoreMessage::Kind::no_new_file, files::reason(error)));
    auto undo = [&] {
        folder.remove(StoreNames::new_store, folder.look(StoreNames::new_store).identity);
        folder.remove(StoreNames::replaced, judged.identity);
    };
    if (!(folder.look(StoreNames::replaced).identity == judged.identity)) {
        undo();
        return false;
    }
    files::Opened made = folder.open_file(StoreNames::new_store, files::Access::create_new);
    files::Opened damaged = folder.open_file(StoreNames::replaced, files::Access::read);
    if (!made.file || !damaged.file) {
        if (made.file) undo();
        else folder.remove(StoreNames::replaced, judged.identity);
        call.fail(
            about(call, why, StoreMessage::Kind::no_new_file, files::reason(made.file ? damaged.error : made.error)));
    }
    SalvageReport report;
    try {
        report = build(call, folder, {std::move(*made.file), *damaged.file}, why);
    } catch (const StoreFailure&) {
        undo();
        throw;
    }
    if (journal_fate(folder, StoreNames::journal, JournalMoment::replacing, nullptr).action ==
        JournalFate::Action::put_aside)
        files::move_aside(folder, StoreNames::journal, {"damaged", ".journal"});
    // The new store takes the store's place, only while that is still the
    // damaged file (which keeps its second name).
    damaged.file.reset();
    if (const int error = folder.replace(StoreNames::new_store, StoreNames::store, store.file)) {
        undo();
        if (!(folder.look(StoreNames::store).identity == judged.identity)) return false;   // someone else's meanwhile
        call.fail(about(call, why, StoreMessage::Kind::no_place, files::reason(error)));
    }
    const files::Moved aside = files::move_aside(folder, StoreNames::replaced, {"damaged", ".db"});
    folder.sync();
    call.tell(told(why, report, aside.error == 0 ? aside.name : folder.path_of(StoreNames::replaced)));
    return true;
}
