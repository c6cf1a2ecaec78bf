#include "store/key_move.h"

#include <optional>
#include <vector>

#include "store/name_key.h"
#include "store/store_schema.h"

namespace {

// A row kept under an earlier key, and its key of today.
struct Move {
    StoredName app, section, key;   // as kept
    StoredName to_app, to_section, to_key;
};

// Whether a name is ASCII only: its key is the same in every version, so
// the row is passed over inside SQLite, at little cost per row.
void plain_function(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(argv[i]));
        const int size = sqlite3_value_bytes(argv[i]);
        for (int at = 0; at < size; ++at) {
            if (bytes[at] >= 0x80) {
                sqlite3_result_int(ctx, 0);
                return;
            }
        }
    }
    sqlite3_result_int(ctx, 1);
}

StoredName kept(SqliteStatement& s, int column) {
    return {s.column_bytes(column), s.column_type(column) == SQLITE_TEXT};
}

int bind_place(SqliteStatement& s, int first, const StoredName& app, const StoredName& section, const StoredName& key) {
    int rc = s.bind(first, app.bytes, app.text);
    if (rc == SQLITE_OK) rc = s.bind(first + 1, section.bytes, section.text);
    if (rc == SQLITE_OK) rc = s.bind(first + 2, key.bytes, key.text);
    return rc;
}

// The next few rows in the table's order after `after` (from the start
// when there is none), with the keys that change.
int next_batch(const SqliteDb& db, const std::optional<Move>& after, const Deadline& until, std::vector<Move>& moves,
               std::optional<Move>& last) {
    constexpr const char* first_rows =
        "SELECT app, section, key FROM settings WHERE NOT snake_plain(app, section, key) "
        "ORDER BY app, section, key LIMIT 64";
    constexpr const char* later_rows =
        "SELECT app, section, key FROM settings WHERE (app, section, key) > (?1, ?2, ?3) "
        "AND NOT snake_plain(app, section, key) ORDER BY app, section, key LIMIT 64";
    SqliteStatement s(db, after ? later_rows : first_rows);
    int rc = s.prepared();
    if (rc == SQLITE_OK && after) rc = bind_place(s, 1, after->app, after->section, after->key);
    last.reset();
    while (rc == SQLITE_OK && (rc = s.step()) == SQLITE_ROW) {
        rc = SQLITE_OK;
        Move m{kept(s, 0), kept(s, 1), kept(s, 2), {}, {}, {}};
        m.to_app = name_key(m.app.bytes);
        m.to_section = name_key(m.section.bytes);
        m.to_key = name_key(m.key.bytes);
        if (!(m.to_app == m.app && m.to_section == m.section && m.to_key == m.key)) moves.push_back(m);
        last = std::move(m);
        if (until.passed()) break;   // a name may take a while to key
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Moves the rows. Where the key of today is held already (a newer save, or
// the same name written another way: "josé" composed and decomposed), that
// one answers, and the other row stays in the file as it was, never
// deleted: which of the two the player meant, the store cannot tell.
int move_rows(const SqliteDb& db, const std::vector<Move>& moves) {
    SqliteStatement update(db,
                           "UPDATE OR IGNORE settings SET app = ?4, section = ?5, key = ?6 "
                           "WHERE app = ?1 AND section = ?2 AND key = ?3");
    int rc = update.prepared();
    for (const Move& m : moves) {
        if (rc == SQLITE_OK) rc = bind_place(update, 1, m.app, m.section, m.key);
        if (rc == SQLITE_OK) rc = bind_place(update, 4, m.to_app, m.to_section, m.to_key);
        if (rc == SQLITE_OK && (rc = update.step()) == SQLITE_DONE) rc = update.reset();
        if (rc != SQLITE_OK) break;
    }
    return rc;
}

}   // namespace

int move_keys(StoreSession& s, const Deadline& until) {
    SqliteDb& db = s.db;
    int rc = sqlite3_create_function(db.get(), "snake_plain", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                     plain_function, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = db.exec("SAVEPOINT keys");
    std::optional<Move> after;
    bool done = false;
    while (rc == SQLITE_OK && !done) {
        if (until.passed()) break;   // the rest moves at a later save
        std::vector<Move> moves;
        std::optional<Move> last;
        rc = next_batch(db, after, until, moves, last);
        if (rc == SQLITE_OK) rc = move_rows(db, moves);
        done = !last;
        after = std::move(last);
    }
    if (rc == SQLITE_OK && done) rc = db.exec(current_keys_sql().c_str());
    if (rc == SQLITE_OK) rc = db.exec("RELEASE keys");
    if (rc == SQLITE_OK) s.old_keys = !done;
    // Stopped by the call's deadline (SQLite then rolls back the whole
    // transaction, as it does for any write it interrupts) or by a damaged
    // page: the caller hears it, and nothing of the save is kept.
    if (rc == SQLITE_OK && sqlite3_get_autocommit(db.get())) return SQLITE_ABORT;
    return rc;
}
