#include "store/sqlite_settings_store.h"

#include <QDir>
#include <QFile>
#include <map>
#include <tuple>

#include "store/key_move.h"
#include "store/old_file_import.h"
#include "store/name_key.h"
#include "store/store_errors.h"
#include "store/store_files.h"
#include "store/store_location.h"
#include "store/store_opening.h"
#include "store/store_replacement.h"

namespace {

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
    // Only the last value written to a place stays.
    std::map<std::tuple<StoredName, StoredName, StoredName>, const std::string*> last;
    for (const SettingWrite& v : values) last[{name_key(v.app), name_key(v.section), name_key(v.key)}] = &v.value;
    for (auto it = last.begin(); it != last.end() && rc == SQLITE_OK; ++it) {
        const auto& [app, section, key] = it->first;
        std::string found;
        rc = look_up(look, app, section, key, found);
        rc = rc == SQLITE_ROW && found == *it->second
                 ? SQLITE_OK
                 : (rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    }
    return rc;
}

// The one rule for damage: a store found damaged, on opening or by the job,
// is replaced once, and the job runs again on the new one. The job gets the
// open store (none when there is no store to read yet) and gives back
// SQLite's code: SQLITE_OK when it is done. Another game may replace the
// store meanwhile; a few rounds settle it.
template <typename Job>
void with_store(StoreCall& call, Use use, Job&& job) {
    const bool writing = use == Use::write;
    bool replaced = false;
    for (int round = 0; round < 4; ++round) {
        Opening o = open_store(call, use);
        if (o.verdict == Opening::Verdict::moved) continue;
        Why damage = o.damage;
        Judged judged = o.judged;
        if (o.verdict != Opening::Verdict::damaged) {
            StoreSession* session = o.verdict == Opening::Verdict::open ? &o.session : nullptr;
            const int rc = job(session);
            if (session) call.tell(session->files->take_told());
            if (rc == SQLITE_OK) return;
            SqliteDb& db = session->db;
            const bool moved = session->moved();
            const StoreFailure error = failure(db, rc, call.file(), writing);
            // The damage as found under the lock the job held.
            if (const store_files::File* file = store_file_of(db.get())) judged = judge(*file);
            if (!sqlite3_get_autocommit(db.get())) db.exec("ROLLBACK");
            if (moved) continue;
            if (!is_damage(rc) || db.timed_out()) throw error;
            damage = damage_of(rc);
        }
        if (replaced) {
            StoreMessage m;
            m.kind = StoreMessage::Kind::damaged_twice;
            m.file = call.file();
            m.why = damage;
            call.fail(std::move(m));
        }
        o.session.close();
        replaced = replace_damaged(call, damage, judged);
    }
    StoreMessage m;
    m.kind = StoreMessage::Kind::kept_changing;
    m.file = call.file();
    call.fail(std::move(m));
}

OldFileImport::Writer writer_for(StoreCall& call) {
    return [&call](const std::function<int(StoreSession&)>& job) {
        with_store(call, Use::write, [&](StoreSession* s) { return job(*s); });
    };
}

// The failure as it leaves the store, with what was done on the way.
StoreError leaving(const StoreFailure& f, const StoreCall& call) {
    return StoreError(english(f.message())).with_notice(english(call.told()));
}

}   // namespace

QString SqliteSettingsStore::default_folder() { return default_store_folder(); }

SqliteSettingsStore::SqliteSettingsStore() : SqliteSettingsStore(default_folder()) {}

SqliteSettingsStore::SqliteSettingsStore(const QString& folder, const StoreLimits& limits)
    : folder_(from_q(QDir::cleanPath(QDir(folder).absolutePath()))),
      limits_(limits),
      old_file_(std::make_unique<OldFileImport>()) {
    limit_sqlite_heap(limits.sqlite_heap);
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

std::string SqliteSettingsStore::database_file() const { return folder_ + "/" + StoreNames::store; }
std::string SqliteSettingsStore::old_file() const { return folder_ + "/" + StoreNames::old_file; }

StoreRead SqliteSettingsStore::read(const std::string& app, const std::string& section, const std::string& key) {
    StoreReads one = read_all({{app, section, key}});
    return {std::move(one.values.at(0)), std::move(one.notice)};
}

StoreReads SqliteSettingsStore::read_all(const std::vector<SettingPlace>& places) {
    StoreCall call(folder_, limits_);
    try {
        old_file_->run(call, false, writer_for(call));
        std::vector<std::string> values(places.size());
        std::vector<bool> found(places.size(), false);
        // A name longer than the store keeps was never saved.
        auto too_long_place = [](const SettingPlace& p) {
            return too_long(p.app) || too_long(p.section) || too_long(p.key);
        };
        bool old_keys = false;
        auto look = [&](StoreSession* s, bool earlier_keys) {
            if (!s) return SQLITE_OK;
            old_keys = s->old_keys;
            for (std::size_t i = 0; i < places.size(); ++i) {
                const SettingPlace& p = places[i];
                if (found[i] || too_long_place(p)) continue;
                const int rc = earlier_keys ? look_up(*s->statement, old_name_key(p.app), old_name_key(p.section),
                                                      old_name_key(p.key), values[i])
                                            : look_up(*s->statement, name_key(p.app), name_key(p.section),
                                                      name_key(p.key), values[i]);
                if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
                found[i] = rc == SQLITE_ROW;
            }
            return SQLITE_OK;
        };
        with_store(call, Use::read, [&](StoreSession* s) { return look(s, false); });
        const bool missing = std::find(found.begin(), found.end(), false) != found.end();
        if (missing && old_keys) {
            // A name the player calls the same may still be kept under its
            // earlier key: the keys move over now, where the file can be
            // written, and the name is looked up again.
            try {
                with_store(call, Use::write, [&](StoreSession* s) {
                    s->statement.reset();
                    if (s->old_keys) move_keys(*s, call.deadline().earlier(std::chrono::milliseconds(300)));
                    return s->db.exec("COMMIT");
                });
            } catch (const StoreFailure&) {
                // Not now: the earlier key still answers for the same spelling.
            }
            with_store(call, Use::read, [&](StoreSession* s) {
                int rc = look(s, false);
                if (rc == SQLITE_OK && s && s->old_keys) rc = look(s, true);
                return rc;
            });
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (found[i]) continue;
            const SettingPlace& p = places[i];
            values[i] = old_file_->value(p.app, p.section, p.key).value_or("");
        }
        return {std::move(values), english(call.told())};
    } catch (const StoreFailure& f) {
        throw leaving(f, call);
    }
}

std::string SqliteSettingsStore::write(const std::vector<SettingWrite>& values) {
    if (values.empty()) return {};
    // Too long is the input's fault: refused before the store is touched.
    for (const SettingWrite& v : values) {
        StoreMessage m;
        m.count = longest_text;
        m.kind = too_long(v.value) ? StoreMessage::Kind::value_too_long : StoreMessage::Kind::name_too_long;
        if (too_long(v.app) || too_long(v.section) || too_long(v.key) || too_long(v.value))
            throw StoreError(english(m));
    }
    StoreCall call(folder_, limits_);
    try {
        old_file_->run(call, true, writer_for(call));
        with_store(call, Use::write, [&](StoreSession* s) {
            // Keys first, so that this save's values are not moved after it.
            if (s->old_keys) {
                s->statement.reset();
                move_keys(*s, call.deadline().earlier(std::chrono::milliseconds(300)));
                s->statement = std::make_unique<SqliteStatement>(s->db, save_sql);
            }
            // One transaction: every value or none.
            int rc = s->statement->prepared();
            for (const SettingWrite& v : values) {
                if (rc == SQLITE_OK) rc = bind_row(*s->statement, name_key(v.app), name_key(v.section), name_key(v.key));
                if (rc == SQLITE_OK) rc = bind(*s->statement, 4, stored_value(v.value));
                if (rc == SQLITE_OK && (rc = s->statement->step()) == SQLITE_DONE) rc = s->statement->reset();
                if (rc != SQLITE_OK) break;
            }
            s->statement.reset();
            if (rc == SQLITE_OK) rc = read_back(s->db, values);
            return rc == SQLITE_OK ? s->db.exec("COMMIT") : rc;
        });
        return english(call.told());
    } catch (const StoreFailure& f) {
        throw leaving(f, call);
    }
}

void SqliteSettingsStore::open_and_close() {
    StoreCall call(folder_, limits_);
    try {
        old_file_->run(call, false, writer_for(call));
        with_store(call, Use::read, [](StoreSession*) { return SQLITE_OK; });
    } catch (const StoreFailure& f) {
        throw leaving(f, call);
    }
}
