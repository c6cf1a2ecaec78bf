#include "store/key_move.h"

#include "store/name_key.h"

namespace {

// SQL functions for carrying names kept under their earlier key over.
void result_name(sqlite3_context* ctx, const StoredName& n) {
    if (n.text) sqlite3_result_text(ctx, n.bytes.data(), int(n.bytes.size()), SQLITE_TRANSIENT);
    else sqlite3_result_blob(ctx, n.bytes.data(), int(n.bytes.size()), SQLITE_TRANSIENT);
}

StoredName kept(sqlite3_value* v) {
    const auto* data = static_cast<const char*>(sqlite3_value_blob(v));
    const std::string_view bytes(data ? data : "", std::size_t(sqlite3_value_bytes(v)));
    return {std::string(bytes), sqlite3_value_type(v) == SQLITE_TEXT};
}

void key_function(sqlite3_context* ctx, int, sqlite3_value** argv) { result_name(ctx, name_key(kept(argv[0]).bytes)); }

void key_changed_function(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    bool changed = false;
    for (int i = 0; i < argc && !changed; ++i) {
        const StoredName now = kept(argv[i]);
        changed = !(name_key(now.bytes) == now);
    }
    sqlite3_result_int(ctx, changed ? 1 : 0);
}

}   // namespace

void move_keys(StoreSession& s, const Deadline& until) {
    sqlite3* db = s.db.get();
    sqlite3_create_function(db, "snake_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, key_function, nullptr,
                            nullptr);
    sqlite3_create_function(db, "snake_key_changed", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            key_changed_function, nullptr, nullptr);
    const Deadline whole = s.db.deadline();
    s.db.set_deadline(until);
    // A newer save under the new key wins over the old one.
    const int rc = s.db.exec(
        "SAVEPOINT keys; "
        "UPDATE OR IGNORE settings SET app = snake_key(app), section = snake_key(section), key = snake_key(key) "
        "WHERE snake_key_changed(app, section, key); "
        "DELETE FROM settings WHERE snake_key_changed(app, section, key); "
        "PRAGMA user_version=1; RELEASE keys");
    if (rc != SQLITE_OK) s.db.exec("ROLLBACK TO keys; RELEASE keys");
    else s.old_keys = false;
    s.db.set_deadline(whole);
}
