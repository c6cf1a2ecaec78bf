#include "store/sqlite_settings_store.h"

#include <QDir>
#include <QFile>

#include "store/name_key.h"
#include "store/store_errors.h"
#include "store/store_files.h"
#include "store/store_opening.h"
#include "store/store_replacement.h"

namespace {

// The old store's file name for the application "Snake".
constexpr const char* old_app = "snake";

constexpr const char* carry_sql = "INSERT OR IGNORE INTO settings(app, section, key, value) VALUES(?1, ?2, ?3, ?4)";

std::string from_q(const QString& s) {
    return store_files::paths_are_utf8() ? s.toStdString() : QFile::encodeName(s).toStdString();
}

int bind(SqliteStatement& s, int index, const StoredName& v) {
    return v.text ? s.bind_text(index, v.bytes) : s.bind_blob(index, v.bytes);
}

int bind_row(SqliteStatement& s, const StoredName& app, const StoredName& section, const StoredName& key) {
    int rc = bind(s, 1, app);
    if (rc == SQLITE_OK) rc = bind(s, 2, section);
    if (rc == SQLITE_OK) rc = bind(s, 3, key);
    return rc;
}

// Puts rows in, one step each, inside a transaction already begun.
template <typename Rows, typename Bind>
int insert_rows(SqliteStatement& ins, const Rows& rows, Bind bind_one) {
    int rc = ins.prepared();
    for (const auto& r : rows) {
        if (rc == SQLITE_OK) rc = bind_one(ins, r);
        if (rc == SQLITE_OK && (rc = ins.step()) == SQLITE_DONE) rc = ins.reset();
        if (rc != SQLITE_OK) break;
    }
    return rc;
}

// One look-up of a place: SQLITE_ROW with the value, SQLITE_DONE when there
// is none, or a failure.
int look_up(SqliteStatement& s, const StoredName& app, const StoredName& section, const StoredName& key,
            std::string& value) {
    int rc = bind_row(s, app, section, key);
    if (rc == SQLITE_OK) rc = s.step();
    if (rc == SQLITE_ROW) value = s.column_bytes(0);
    const int reset = s.reset();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? (reset == SQLITE_OK ? rc : reset) : rc;
}

// A file can look sound and still be damaged where no cheap check looks
// (rows out of order, say): a value saved there may not be found again. So
// a save reads its values back before it commits; what does not come back
// counts as damage.
int read_back(const SqliteDb& db, const std::vector<SettingWrite>& values) {
    SqliteStatement look(db, lookup_sql);
    int rc = look.prepared();
    for (std::size_t i = 0; i < values.size() && rc == SQLITE_OK; ++i) {
        const SettingWrite& v = values[i];
        const StoredName app = name_key(v.app), section = name_key(v.section), key = name_key(v.key);
        // Only the last value written to a place stays.
        bool later = false;
        for (std::size_t j = i + 1; j < values.size() && !later; ++j) {
            later = name_key(values[j].app) == app && name_key(values[j].section) == section &&
                    name_key(values[j].key) == key;
        }
        if (later) continue;
        std::string found;
        rc = look_up(look, app, section, key, found);
        rc = rc == SQLITE_ROW && found == v.value ? SQLITE_OK
                                                  : (rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    }
    return rc;
}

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

// Names saved by earlier versions move to their key of today, once: the
// file then says so in its user_version. A store too large to do it within
// the call's time keeps its earlier keys, which look-ups also try, and
// tries again on the next save.
void carry_keys_over(StoreSession& s, const Deadline& until) {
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

// The one rule for damage: a store found damaged, on opening or by the job,
// is replaced once, and the job runs again on the new one. The job gets the
// open store (none when there is no store to read yet) and gives back
// SQLite's code: SQLITE_OK when it is done.
template <typename Job>
void with_store(const StorePlace& place, Use use, StoreCall& call, Job&& job) {
    const bool writing = use == Use::write;
    bool replaced = false;
    // Another game may replace the file at the same time; a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        Opening o = open_store(place, use, call);
        std::string damage = o.damage;
        if (o.verdict != Opening::Verdict::damaged) {
            StoreSession* session = o.verdict == Opening::Verdict::open ? &o.session : nullptr;
            const int rc = job(session);
            if (rc == SQLITE_OK) return;
            SqliteDb& db = session->db;
            const StoreError error = failure(db, rc, place.file(), writing);
            if (!sqlite3_get_autocommit(db.get())) db.exec("ROLLBACK");
            if (!is_damage(rc) || db.timed_out()) throw error;
            damage = damage_of(rc);
        }
        if (replaced) {
            throw StoreError("The score file " + place.file() + " is damaged (" + damage +
                             "), and so was the new one made in its place.");
        }
        o.session = {};
        replaced = replace_damaged(place, damage, o.identity, call);
    }
    throw StoreError("The score file " + place.file() + " kept changing while the game used it.");
}

// The old file's value for a place, where its entries are not in the store.
std::optional<std::string> old_value(const std::vector<OldSetting>& entries, const std::string& app,
                                     const std::string& section, const std::string& key) {
    if (!(name_key(app) == name_key(old_app))) return std::nullopt;
    const StoredName want_section = name_key(section), want_key = name_key(key);
    for (const OldSetting& e : entries)
        if (name_key(e.section) == want_section && name_key(e.key) == want_key) return e.value;
    return std::nullopt;
}

}   // namespace

QString SqliteSettingsStore::default_folder() {
    // Where the system names the player's own data folder (Windows), the
    // scores live there.
    if (const auto system = store_files::system_data_folder()) {
        return QString::fromStdString(*system) + QLatin1String("/snake-game");
    }
    // A relative XDG_CONFIG_HOME is to be ignored; Qt 6.4 would use it, and
    // the scores would depend on the folder the game was started from.
    const QString xdg = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + "/.config";
    return base + QLatin1String("/snake-game");
}

SqliteSettingsStore::SqliteSettingsStore() : SqliteSettingsStore(default_folder()) {}

SqliteSettingsStore::SqliteSettingsStore(const QString& folder, const StoreLimits& limits)
    : folder_(from_q(QDir::cleanPath(QDir(folder).absolutePath()))), limits_(limits) {
    limit_sqlite_heap(limits.sqlite_heap);
}

std::string SqliteSettingsStore::database_file() const { return StorePlace{folder_}.file(); }
std::string SqliteSettingsStore::old_file() const { return StorePlace{folder_}.old_file(); }

void SqliteSettingsStore::import_old_file(StoreCall& call, bool writing) {
    const StorePlace place{folder_};
    const std::string old = place.old_file();
    if (old_file_ == OldFile::done) return;
    if (old_file_ == OldFile::unknown) {
        old_file_ = OldFile::done;
        std::optional<store_files::Bytes> bytes;
        try {
            bytes = store_files::read_capped(old, old, limits_.old_file_bytes);
        } catch (const StoreError&) {
            return;   // anything but a regular file there is not an old score file
        }
        if (!bytes) return;
        if (bytes->over_cap) {
            // Never parsed: the real ones are a few KB.
            const std::string aside = store_files::free_name(folder_, {"too-large", ".ini"});
            const bool moved = !store_files::move(old, aside);
            call.tell("The score file of an earlier version, " + old +
                      ", is far larger than any that version wrote, so it was not read. " +
                      (moved ? "It was put aside as:\n\n" + aside : std::string("It stays where it is.")));
            return;
        }
        old_entries_ = read_old_score_file(bytes->bytes);
        old_file_ = OldFile::pending;
    }
    try {
        with_store(place, Use::write, call, [&](StoreSession* s) {
            s->statement.reset();
            SqliteStatement ins(s->db, carry_sql);
            const StoredName app = name_key(old_app);
            // What the new store holds already is newer than the old file.
            int rc = insert_rows(ins, old_entries_, [&](SqliteStatement& st, const OldSetting& e) {
                const int bound = bind_row(st, app, name_key(e.section), name_key(e.key));
                return bound == SQLITE_OK ? bind(st, 4, stored_value(e.value)) : bound;
            });
            return rc == SQLITE_OK ? s->db.exec("COMMIT") : rc;
        });
    } catch (const StoreError&) {
        // Where nothing can be written, the old file's entries still answer.
        if (writing) throw;
        return;
    }
    old_file_ = OldFile::done;
    old_entries_.clear();
    // Saying it was imported, and keeping it for the player.
    store_files::move(old, store_files::free_name(folder_, {"imported", ".ini"}));
}

StoreRead SqliteSettingsStore::read(const std::string& app, const std::string& section, const std::string& key) {
    StoreCall call(limits_);
    const StorePlace place{folder_};
    try {
        import_old_file(call, false);
        std::string value;
        bool found = false, old_keys = false;
        auto look = [&](StoreSession* s) {
            if (!s) return SQLITE_OK;
            old_keys = s->old_keys;
            const int rc = look_up(*s->statement, name_key(app), name_key(section), name_key(key), value);
            found = rc == SQLITE_ROW;
            return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
        };
        with_store(place, Use::read, call, look);
        if (!found && old_keys) {
            // A name the player calls the same may still be kept under its
            // earlier key: the keys move over now, where the file can be
            // written, and the name is looked up again.
            try {
                with_store(place, Use::write, call, [&](StoreSession* s) {
                    s->statement.reset();
                    if (s->old_keys) carry_keys_over(*s, call.deadline().earlier(std::chrono::milliseconds(300)));
                    return s->db.exec("COMMIT");
                });
            } catch (const StoreError&) {
                // Not now: the earlier key still answers for the same spelling.
            }
            with_store(place, Use::read, call, [&](StoreSession* s) {
                int rc = look(s);
                if (rc == SQLITE_OK && !found && s && s->old_keys) {
                    rc = look_up(*s->statement, old_name_key(app), old_name_key(section), old_name_key(key), value);
                    found = rc == SQLITE_ROW;
                    rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
                }
                return rc;
            });
        }
        if (!found && old_file_ == OldFile::pending) value = old_value(old_entries_, app, section, key).value_or("");
        return {value, call.notice()};
    } catch (const StoreError& e) {
        throw e.with_notice(call.notice());
    }
}

std::string SqliteSettingsStore::write(const std::vector<SettingWrite>& values) {
    StoreCall call(limits_);
    if (values.empty()) return {};
    try {
        import_old_file(call, true);
        with_store(StorePlace{folder_}, Use::write, call, [&](StoreSession* s) {
            // Keys first, so that this save's values are not moved after it.
            if (s->old_keys) {
                s->statement.reset();
                carry_keys_over(*s, call.deadline().earlier(std::chrono::milliseconds(300)));
                s->statement = std::make_unique<SqliteStatement>(s->db, save_sql);
            }
            // One transaction: every value or none.
            int rc = insert_rows(*s->statement, values, [](SqliteStatement& st, const SettingWrite& v) {
                const int bound = bind_row(st, name_key(v.app), name_key(v.section), name_key(v.key));
                return bound == SQLITE_OK ? bind(st, 4, stored_value(v.value)) : bound;
            });
            s->statement.reset();
            if (rc == SQLITE_OK) rc = read_back(s->db, values);
            return rc == SQLITE_OK ? s->db.exec("COMMIT") : rc;
        });
        return call.notice();
    } catch (const StoreError& e) {
        throw e.with_notice(call.notice());
    }
}

void SqliteSettingsStore::open_and_close() {
    StoreCall call(limits_);
    import_old_file(call, false);
    with_store(StorePlace{folder_}, Use::read, call, [](StoreSession*) { return SQLITE_OK; });
}
