#include "store/store_opening.h"

#include <span>

#include "store/database_header.h"
#include "store/rollback_journal.h"
#include "store/store_errors.h"

namespace {

std::span<const unsigned char> as_bytes(const std::string& s) {
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// A file beside the store that it did not write.
struct Foreign {
    std::string path;
    std::string ext;   // of the name it is put aside under
    std::string why;   // what gives it away
};

// Moves a file beside the store out of SQLite's way, and tells why.
void put_aside(const StorePlace& place, const Foreign& foreign, StoreCall& call) {
    const auto& [path, ext, why] = foreign;
    const std::string aside = store_files::free_name(place.folder, {"damaged", ext});
    if (const auto failed = store_files::move(path, aside)) {
        throw StoreError("The score file " + place.file() + " cannot be used: the file " + path +
                         " beside it was not written by this game (" + why +
                         "), and it could not be put aside: " + *failed + ".");
    }
    store_files::sync_folder(place.folder);
    call.tell("The file " + path + " beside the score file was not written by this game (" + why +
              "), so it was not used. It was put aside as:\n\n" + aside);
}

// SQLite would read a write-ahead log beside the store into it, whatever the
// file's header says; this store never writes one.
void put_logs_aside(const StorePlace& place, const std::string& base, StoreCall& call) {
    for (const char* log : {"-wal", "-shm"}) {
        const std::string path = base + log;
        if (store_files::look(path).exists)
            put_aside(place, {path, std::string(".") + (log + 1), "a write-ahead log"}, call);
    }
}

// The journal beside the store, unless another program is saving into it
// right now (the journal is then that program's, and SQLite leaves it be).
// Returns whether a journal stays for SQLite to roll back.
bool check_journal(const StorePlace& place, const std::string& base, const std::optional<DatabaseHeader>& header,
                   StoreCall& call) {
    const std::string path = base + "-journal";
    const store_files::Look l = store_files::look(path);
    if (!l.exists || store_files::writer_active(place.file())) return l.exists;
    std::string why;
    if (l.link) why = "it is a link to " + l.link_target;
    else if (l.names > 1) why = "it is a second name of another file";
    if (why.empty()) {
        const auto bytes = store_files::read_capped(place.file(), path, largest_journal);
        if (!bytes) return false;
        const JournalVerdict v =
            bytes->over_cap
                ? JournalVerdict{JournalVerdict::Kind::not_ours, "it is far larger than any journal of a save"}
                : check_rollback_journal(as_bytes(bytes->bytes), header ? &*header : nullptr);
        if (v.kind != JournalVerdict::Kind::not_ours) return v.kind == JournalVerdict::Kind::rollback;
        why = v.why;
    }
    put_aside(place, {path, ".journal", why}, call);
    return false;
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

Opening damaged(std::string what, const store_files::Identity& identity) {
    Opening o;
    o.verdict = Opening::Verdict::damaged;
    o.damage = std::move(what);
    o.identity = identity;
    return o;
}

// SQLite on a file that passed the checks: inside a transaction, the
// schema checked, the statement for the call prepared.
Opening open_connection(const std::string& file, bool writing, StoreCall& call) {
    Opening o;
    SqliteDb& db = o.session.db;
    int rc = db.open(file, SQLITE_OPEN_READWRITE | (writing ? SQLITE_OPEN_CREATE : 0), call.bounds());
    if (rc != SQLITE_OK) throw failure(db, rc, file, writing);
    rc = set_up_connection(db);
    // The check below and the caller's reads or writes are one transaction:
    // the table cannot change in between, and the file is locked once.
    if (rc == SQLITE_OK) rc = db.exec(writing ? "BEGIN IMMEDIATE" : "BEGIN");
    const int objects = rc == SQLITE_OK ? schema_objects(db, rc) : 0;
    const int version = rc == SQLITE_OK ? user_version(db, rc) : 0;
    if (is_damage_on_setup(rc) && !db.timed_out()) return damaged(damage_of(rc), {});
    if (rc != SQLITE_OK) throw failure(db, rc, file, writing);
    if (objects < 0) return damaged("it holds no score table", {});
    if (objects == 0) {
        if (!writing) return {};
        rc = db.exec((std::string("CREATE TABLE IF NOT EXISTS") + (table_sql + 12) +
                      "; PRAGMA user_version=" + std::to_string(current_keys))
                         .c_str());
        if (rc != SQLITE_OK) throw failure(db, rc, file, writing);
    }
    o.session.old_keys = objects > 0 && version < current_keys;
    // Opening a store includes getting its statement ready.
    o.session.statement = std::make_unique<SqliteStatement>(db, writing ? save_sql : lookup_sql);
    rc = o.session.statement->prepared();
    if (rc != SQLITE_OK) throw failure(db, rc, file, writing);
    o.verdict = Opening::Verdict::open;
    return o;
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

Opening open_store(const StorePlace& place, Use use, StoreCall& call) {
    const bool writing = use == Use::write;
    const std::string file = place.file();
    const std::string base = store_files::companion_base(file);
    store_files::refuse_odd(file, file);
    for (const char* companion : {"-journal", "-wal", "-shm"}) store_files::refuse_odd(file, base + companion);
    put_logs_aside(place, base, call);

    const store_files::Identity identity = store_files::look(file).identity;
    const auto head = store_files::read_head(file, file, DatabaseHeader::size);
    const HeaderVerdict before =
        head ? check_database_header(as_bytes(head->bytes), head->size, false) : HeaderVerdict{};
    const bool journal = check_journal(place, base, before.header, call);
    const HeaderVerdict header =
        head ? check_database_header(as_bytes(head->bytes), head->size, journal) : HeaderVerdict{};
    if (!header.damage.empty()) return damaged(header.damage, identity);
    if (!head && !writing) return {};
    if (writing) store_files::make_folder(place.folder);

    Opening o = open_connection(file, writing, call);
    o.identity = identity;
    return o;
}
