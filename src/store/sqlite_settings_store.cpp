#include "store/sqlite_settings_store.h"

#include <algorithm>
#include <map>
#include <QDir>
#include <QFile>
#include <tuple>

#include "store/key_move.h"
#include "store/name_key.h"
#include "store/old_file_import.h"
#include "store/store_errors.h"
#include "store/store_files.h"
#include "store/store_location.h"
#include "store/store_opening.h"
#include "store/store_replacement.h"

namespace {

std::string from_q(const QString& s) {
    return store_files::paths_are_utf8() ? s.toStdString() : QFile::encodeName(s).toStdString();
}

int bind_row(SqliteStatement& s, const StoredName& app, const StoredName& section, const StoredName& key) {
    int rc = s.bind(1, app.bytes, app.text);
    if (rc == SQLITE_OK) rc = s.bind(2, section.bytes, section.text);
    if (rc == SQLITE_OK) rc = s.bind(3, key.bytes, key.text);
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
        rc = rc == SQLITE_ROW && found == *it->second ? SQLITE_OK
                                                      : (rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    }
    return rc;
}

// What a job's failure means: the file was replaced meanwhile (look again),
// or it is damaged (replace it); anything else is thrown as it is.
enum class AfterFailure { moved, damaged };

AfterFailure after_failure(StoreCall& call, StoreSession& session, int rc, bool writing, Why& damage, Judged& judged) {
    SqliteDb& db = session.db;
    const StoreFailure error = failure(db, rc, call.file(), writing);
    // The damage as found, under the lock the job held.
    if (const store_files::File* file = store_file_of(db.get())) judged = judge(*file);
    if (!sqlite3_get_autocommit(db.get())) db.exec("ROLLBACK");
    if (session.moved()) return AfterFailure::moved;
    if (!is_damage(rc) || db.timed_out()) throw error;
    damage = damage_of(rc);
    return AfterFailure::damaged;
}

[[noreturn]] void fail(StoreCall& call, StoreMessage::Kind kind, const Why& why = {}) {
    StoreMessage m;
    m.kind = kind;
    m.file = call.file();
    m.why = why;
    call.fail(std::move(m));
}

// The one rule for damage: a store found damaged, on opening or by the job,
// is replaced once, and the job runs again on the new one. The job gets the
// open store and gives back SQLite's code: SQLITE_OK when it is done. Where
// there is no store yet, a look-up has nothing to read: the job does not
// run. A save always has one (the opening makes it); one gone meanwhile is
// looked for again. Another game may replace the store meanwhile; a few
// rounds settle it.
template <typename Job>
void with_store(StoreCall& call, Use use, Job&& job) {
    bool replaced = false;
    for (int round = 0; round < 4; ++round) {
        Opening o = open_store(call, use);
        if (o.verdict == Opening::Verdict::missing && use == Use::read) return;
        if (o.verdict == Opening::Verdict::moved || o.verdict == Opening::Verdict::missing) continue;
        Why damage = o.damage;
        Judged judged = o.judged;
        if (o.verdict == Opening::Verdict::open) {
            StoreSession& session = o.session;
            const int rc = job(session);
            call.tell(session.files->take_told());
            if (rc == SQLITE_OK) return;
            if (after_failure(call, session, rc, use == Use::write, damage, judged) == AfterFailure::moved) continue;
        }
        if (replaced) fail(call, StoreMessage::Kind::damaged_twice, damage);
        o.session.close();
        replaced = replace_damaged(call, damage, judged);
    }
    fail(call, StoreMessage::Kind::kept_changing);
}

// Looks places up in an open store: under today's keys, or under the keys
// of earlier versions.
struct Lookup {
    explicit Lookup(const std::vector<SettingPlace>& asked)
        : places(asked), values(asked.size()), found(asked.size(), false) {}

    int operator()(StoreSession& s, bool earlier_keys) {
        old_keys = s.old_keys;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const SettingPlace& p = places[i];
            // A name longer than the store keeps was never saved.
            if (found[i] || too_long(p.app) || too_long(p.section) || too_long(p.key)) continue;
            const int rc =
                earlier_keys ? look_up(*s.statement, old_name_key(p.app), old_name_key(p.section), old_name_key(p.key),
                                       values[i])
                             : look_up(*s.statement, name_key(p.app), name_key(p.section), name_key(p.key), values[i]);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) return rc;
            found[i] = rc == SQLITE_ROW;
        }
        return SQLITE_OK;
    }
    bool missing() const { return std::find(found.begin(), found.end(), false) != found.end(); }

    const std::vector<SettingPlace>& places;
    std::vector<std::string> values;
    std::vector<bool> found;
    bool old_keys = false;
};

// Names kept under their earlier key move over now, where the file can be
// written; not now, where it cannot (the earlier key still answers).
void move_keys_if_possible(StoreCall& call) {
    try {
        with_store(call, Use::write, [&](StoreSession& s) {
            s.statement.reset();
            const int rc =
                s.old_keys ? move_keys(s, call.deadline().earlier(std::chrono::milliseconds(300))) : SQLITE_OK;
            return rc == SQLITE_OK ? s.db.exec("COMMIT") : rc;
        });
    } catch (const StoreFailure&) {
    }
}

// Too long is the input's fault: refused before the store is touched.
void refuse_too_long(const std::vector<SettingWrite>& values) {
    for (const SettingWrite& v : values) {
        StoreMessage m;
        m.count = longest_text;
        m.kind = too_long(v.value) ? StoreMessage::Kind::value_too_long : StoreMessage::Kind::name_too_long;
        if (too_long(v.app) || too_long(v.section) || too_long(v.key) || too_long(v.value)) throw StoreError(text(m));
    }
}

// A save: every value or none, in one transaction, read back before it
// commits.
int save(StoreSession& s, const std::vector<SettingWrite>& values, const StoreCall& call) {
    // Keys first, so that this save's values are not moved after it.
    if (s.old_keys) {
        s.statement.reset();
        if (const int rc = move_keys(s, call.deadline().earlier(std::chrono::milliseconds(300)))) return rc;
        s.statement = std::make_unique<SqliteStatement>(s.db, save_sql);
    }
    // Every row in the one transaction, or none: never a row committed
    // on its own.
    if (sqlite3_get_autocommit(s.db.get())) return SQLITE_ABORT;
    int rc = s.statement->prepared();
    for (const SettingWrite& v : values) {
        const StoredName value = stored_value(v.value);
        if (rc == SQLITE_OK) rc = bind_row(*s.statement, name_key(v.app), name_key(v.section), name_key(v.key));
        if (rc == SQLITE_OK) rc = s.statement->bind(4, value.bytes, value.text);
        if (rc == SQLITE_OK && (rc = s.statement->step()) == SQLITE_DONE) rc = s.statement->reset();
        if (rc != SQLITE_OK) break;
    }
    s.statement.reset();
    if (rc == SQLITE_OK) rc = read_back(s.db, values);
    return rc == SQLITE_OK ? s.db.exec("COMMIT") : rc;
}

OldFileImport::Writer writer_for(StoreCall& call) {
    return [&call](const std::function<int(StoreSession&)>& job) { with_store(call, Use::write, job); };
}

// The failure as it leaves the store, with what was done on the way.
StoreError leaving(const StoreFailure& f, const StoreCall& call) {
    return StoreError(text(f.message())).with_notice(text(call.told()));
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
        Lookup look(places);
        with_store(call, Use::read, [&](StoreSession& s) { return look(s, false); });
        if (look.missing() && look.old_keys) {
            // A name the player calls the same may still be kept under its
            // earlier key: the keys move over, and the name is looked up
            // again.
            move_keys_if_possible(call);
            with_store(call, Use::read, [&](StoreSession& s) {
                int rc = look(s, false);
                if (rc == SQLITE_OK && s.old_keys) rc = look(s, true);
                return rc;
            });
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (look.found[i]) continue;
            look.values[i] = old_file_->value(places[i].app, places[i].section, places[i].key).value_or("");
        }
        return {std::move(look.values), text(call.told())};
    } catch (const StoreFailure& f) {
        throw leaving(f, call);
    }
}

Text SqliteSettingsStore::write(const std::vector<SettingWrite>& values) {
    if (values.empty()) return {};
    refuse_too_long(values);
    StoreCall call(folder_, limits_);
    try {
        old_file_->run(call, true, writer_for(call));
        with_store(call, Use::write, [&](StoreSession& s) { return save(s, values, call); });
        return text(call.told());
    } catch (const StoreFailure& f) {
        throw leaving(f, call);
    }
}

void SqliteSettingsStore::open_and_close() {
    StoreCall call(folder_, limits_);
    try {
        old_file_->run(call, false, writer_for(call));
        with_store(call, Use::read, [](StoreSession&) { return SQLITE_OK; });
    } catch (const StoreFailure& f) {
        throw leaving(f, call);
    }
}
