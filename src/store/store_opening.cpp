#include "store/store_opening.h"

#include <span>
#include <thread>

#include "store/beside_store.h"
#include "store/journal_policy.h"
#include "store/rollback_journal.h"
#include "store/store_errors.h"

namespace files = store_files;

namespace {

std::span<const unsigned char> as_bytes(const std::string& s) {
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// Moves a name beside the store out of SQLite's way, and tells why; one
// that cannot be moved keeps the store from being opened.
void put_aside(StoreCall& call, const files::Folder& folder, const std::string& name, const Why& why,
               const std::string& ext) {
    std::optional<StoreMessage> m = ::put_aside(call.file(), folder, name, why, ext);
    if (!m) return;
    if (m->kind == StoreMessage::Kind::beside_stuck) call.fail(std::move(*m));
    call.tell(std::move(*m));
}

// SQLite would read a write-ahead log beside the store into it whatever the
// file's header says, and this store never writes one; a journal that is
// not a file of its own (a link, a named pipe, a second name of another
// file) is no save's. Whatever they are, they go aside, by name, unopened.
void clear_the_way(StoreCall& call, const files::Folder& folder) {
    for (const char* log : {"-wal", "-shm"}) {
        const std::string name = std::string(StoreNames::store) + log;
        const files::Entry e = folder.look(name);
        if (e.kind == files::Kind::missing) continue;
        put_aside(call, folder, name, e.kind == files::Kind::regular ? Why{Why::Cause::log_beside} : kind_why(e),
                  std::string(".") + (log + 1));
    }
    const JournalFate journal = journal_fate(folder, StoreNames::journal, JournalMoment::before_opening, nullptr);
    if (journal.action == JournalFate::Action::put_aside)
        put_aside(call, folder, StoreNames::journal, journal.why, ".journal");
}

[[noreturn]] void refuse(StoreCall& call, const files::Folder& folder, const files::Opened& o) {
    StoreMessage m;
    m.file = call.file();
    m.path = m.file;
    if (o.kind == files::Kind::regular) {
        m.kind = o.in_use ? StoreMessage::Kind::in_use : StoreMessage::Kind::cannot_open;
        m.reason = files::reason(o.error);
    } else {
        m.kind = StoreMessage::Kind::odd_file;
        m.why = kind_why(folder.look(StoreNames::store));
        m.why.kind = int(o.kind);
    }
    call.fail(std::move(m));
}

// Whether the store's file has a name besides its own, other than the
// second name a replacement gives the damaged store while it works.
bool another_name(const files::Folder& folder, const files::File& file) {
    const std::uint64_t names = file.names();
    return names > 2 || (names == 2 && !(folder.look(StoreNames::replaced).identity == file.identity()));
}

// The store's file, opened once: never through a link, never waiting on a
// lease another program holds (it is asked again within the call's wait).
std::optional<files::File> open_database(StoreCall& call, const files::Folder& folder, bool writing) {
    for (;;) {
        files::Opened o = folder.open_file(StoreNames::store, files::Access::read_write);
        if (!o.file && o.kind == files::Kind::missing) {
            if (!writing) return std::nullopt;
            o = folder.open_file(StoreNames::store, files::Access::create_new);
            if (!o.file && o.kind == files::Kind::regular && !o.in_use) continue;   // made by another game meanwhile
            if (!o.file && o.kind == files::Kind::missing) o.kind = files::Kind::regular;   // cannot be made: why
        }
        if (o.file && !another_name(folder, *o.file)) return std::move(o.file);
        if (o.file) {
            // A second name of a file elsewhere: a save would write into
            // that file too, wherever it is.
            o.file.reset();
            o.error = files::too_many_names_error();
        }
        if (o.in_use && Deadline::Clock::now() + std::chrono::milliseconds(5) < call.busy_end()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        refuse(call, folder, o);
    }
}

// Ours holds the table and nothing else: no trigger, view or index that
// could change what a save writes or a look-up finds. Returns the number of
// objects, or -1 when the schema is not ours; rc on failure.
int schema_objects(const SqliteDb& db, int& rc) {
    SqliteStatement s(db, "SELECT name, sql FROM sqlite_schema");
    rc = s.prepared();
    int objects = 0;
    bool ours = false;
    if (rc != SQLITE_OK) return 0;
    while ((rc = s.step()) == SQLITE_ROW) {
        ++objects;
        ours = ours || (s.column_bytes(0) == "settings" && s.column_bytes(1) == table_sql);
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    return objects > 0 && !(ours && objects == 1) ? -1 : objects;
}

int user_version(const SqliteDb& db, int& rc) {
    SqliteStatement s(db, "PRAGMA user_version");
    rc = s.prepared();
    if (rc == SQLITE_OK) rc = s.step();
    if (rc != SQLITE_ROW) return 0;
    rc = SQLITE_OK;
    return int(s.column_int(0));
}

// The store's schema is its one table, a row on the first page. A schema
// of more pages (a tree whose first page points to others) is no store of
// the game's, and SQLite would read all of it, however long, before it
// could tell; so it is taken for damage at once, and replaced.
bool schema_beyond_first_page(const files::File& file) {
    constexpr unsigned char interior_table_page = 0x05;
    unsigned char kind = 0;
    std::size_t got = 0;
    return file.read(&kind, 1, DatabaseHeader::size, got) == 0 && got == 1 && kind == interior_table_page;
}

Opening damaged(Why what, Judged judged) {
    Opening o;
    o.verdict = Opening::Verdict::damaged;
    o.damage = std::move(what);
    o.judged = std::move(judged);
    return o;
}

// SQLite on a file that passed the checks: inside a transaction, the
// schema checked, the statement for the call prepared.
Opening open_connection(StoreCall& call, Opening o, const std::string& name, bool writing) {
    SqliteDb& db = o.session.db;
    int rc = db.open(name, SQLITE_OPEN_READWRITE, call.bounds(&o.session.files->moved_flag()), store_vfs());
    if (rc != SQLITE_OK) throw failure(db, rc, call.file(), writing);
    rc = set_up_connection(db);
    // The check below and the caller's reads or writes are one transaction:
    // the table cannot change in between, and the file is locked once.
    if (rc == SQLITE_OK) rc = db.exec(writing ? "BEGIN IMMEDIATE" : "BEGIN");
    const int objects = rc == SQLITE_OK ? schema_objects(db, rc) : 0;
    const int version = rc == SQLITE_OK ? user_version(db, rc) : 0;
    call.tell(o.session.files->take_told());
    if (o.session.moved()) {
        o.verdict = Opening::Verdict::moved;
        return o;
    }
    const files::File* file = store_file_of(db.get());
    if (is_damage_on_setup(rc) && !db.timed_out()) return damaged(damage_of(rc), file ? judge(*file) : Judged{});
    if (rc != SQLITE_OK) throw failure(db, rc, call.file(), writing);
    if (objects < 0) return damaged(Why{Why::Cause::no_score_table}, judge(*file));
    if (objects == 0) {
        if (!writing) return Opening{};
        rc = db.exec(make_store_sql(store_application_id).c_str());
        if (rc != SQLITE_OK) throw failure(db, rc, call.file(), writing);
    }
    if (writing) clean_up_after_replacements(*call.folder(true), file->identity(), call);
    o.session.old_keys = objects > 0 && version < current_keys;
    // Opening a store includes getting its statement ready.
    o.session.statement = std::make_unique<SqliteStatement>(db, writing ? save_sql : lookup_sql);
    rc = o.session.statement->prepared();
    if (rc != SQLITE_OK) throw failure(db, rc, call.file(), writing);
    o.verdict = Opening::Verdict::open;
    return o;
}

// Whether a file a replacement left behind is a half-made store of the
// game's own: empty (made, nothing written yet), or marked as unfinished.
bool half_made_store(const files::Folder& folder, const std::string& name) {
    const files::Opened o = folder.open_file(name, files::Access::read);
    if (!o.file) return false;
    unsigned char head[DatabaseHeader::size] = {};
    std::size_t got = 0;
    if (o.file->read(head, sizeof head, 0, got) != 0) return false;
    if (got == 0) return true;
    const HeaderVerdict v = check_database_header({head, got}, std::max<std::uint64_t>(got, 1), true);
    return v.header && v.header->application_id == unfinished_application_id;
}

void put_leftover_aside(StoreCall& call, const files::Folder& folder, const std::string& name, const files::Entry& e) {
    if (e.kind == files::Kind::regular) {
        const files::Moved moved = files::move_aside(folder, name, {"damaged", ".db"});
        if (moved.error != 0) return;   // tried again at the next save
        StoreMessage m;
        m.kind = StoreMessage::Kind::unfinished_put_aside;
        m.aside = moved.name;
        call.tell(std::move(m));
        return;
    }
    put_aside(call, folder, name, kind_why(e), ".db");
}

}   // namespace

int set_up_connection(SqliteDb& db) {
    // Rollback journal (the file's default), and the folder synced after the
    // journal is deleted: a save is on the disk when it returns, even if the
    // power fails just after. Temporary data stays in memory: nothing
    // depends on TMPDIR. Damaged pages are looked for on every read.
    // (Setting these already reads the file's schema.)
    return db.exec(
        "PRAGMA synchronous=EXTRA; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-4096; "
        "PRAGMA cell_size_check=ON");
}

Judged judge(const files::File& file) {
    Judged j;
    j.identity = file.identity();
    j.head.resize(DatabaseHeader::size);
    std::size_t got = 0;
    if (file.read(j.head.data(), j.head.size(), 0, got) != 0) got = 0;
    j.head.resize(got);
    file.size(j.size);
    return j;
}

Opening open_store(StoreCall& call, Use use) {
    const bool writing = use == Use::write;
    const files::Folder* folder = call.folder(writing);
    if (!folder) return {};
    clear_the_way(call, *folder);
    std::optional<files::File> file = open_database(call, *folder, writing);
    if (!file) return {};

    const Judged judged = judge(*file);
    const bool journal = journal_may_play(*folder, StoreNames::journal);
    const HeaderVerdict header = check_database_header(as_bytes(judged.head), judged.size, journal);
    if (header.damage) return damaged(*header.damage, judged);
    if (!journal && schema_beyond_first_page(*file)) return damaged(Why{Why::Cause::no_score_table}, judged);

    Opening o;
    o.session.files = std::make_unique<VfsFolder>(*folder);
    const std::string name = o.session.files->hand_over(StoreNames::store, std::move(*file));
    return open_connection(call, std::move(o), name, writing);
}

void clean_up_after_replacements(const files::Folder& folder, const files::Identity& store, StoreCall& call) {
    // The new store: the damaged one under its second name once the new
    // one took the store's place, or a half-made store that never did.
    // (The new store keeps its journal in memory: a file at its journal's
    // name is none of the game's, and stays.)
    const files::Entry made = folder.look(StoreNames::new_store);
    const files::Entry old = folder.look(StoreNames::replaced);
    const bool damaged_one = made.names == 2 && old.kind == files::Kind::regular && old.identity == made.identity;
    if (made.kind == files::Kind::regular && (damaged_one || half_made_store(folder, StoreNames::new_store)))
        folder.remove(StoreNames::new_store, made.identity);
    else if (made.kind != files::Kind::missing) put_leftover_aside(call, folder, StoreNames::new_store, made);
    // The damaged store's second name: of the store itself (the new one
    // never took its place), or the damaged file's only name by now, which
    // goes aside as the replacement would have put it.
    if (old.kind == files::Kind::regular && old.identity == store) folder.remove(StoreNames::replaced, old.identity);
    else if (old.kind != files::Kind::missing) put_leftover_aside(call, folder, StoreNames::replaced, old);
}
