#include "store/store_salvage.h"

#include <optional>

#include "store/name_key.h"
#include "store/salvage_vfs.h"

namespace {

constexpr const char* carry_sql = "INSERT OR IGNORE INTO settings(app, section, key, value) VALUES(?1, ?2, ?3, ?4)";

int bind(SqliteStatement& s, int index, const StoredName& v) {
    return v.text ? s.bind_text(index, v.bytes) : s.bind_blob(index, v.bytes);
}

// A column as the store keeps it: text as UTF-8 text, anything else as its
// bytes (numbers as their decimal text).
std::string column(SqliteStatement& s, int c) {
    return s.column_type(c) == SQLITE_TEXT ? s.column_text(c) : s.column_bytes(c);
}

// Whether the file's `settings` is a real table: a view or a virtual table
// would run code of the file's own when read.
bool real_table(const SqliteDb& source) {
    SqliteStatement s(source, "SELECT type, sql FROM main.sqlite_schema WHERE name = 'settings' COLLATE NOCASE");
    int found = 0;
    bool table = false;
    while (s.prepared() == SQLITE_OK && s.step() == SQLITE_ROW) {
        ++found;
        const std::string sql = s.column_text(1);
        table =
            s.column_text(0) == "table" && sql.size() > 12 && sqlite3_strnicmp(sql.c_str(), "CREATE TABLE", 12) == 0;
    }
    return found == 1 && table;
}

struct Scan {
    int rc = SQLITE_OK;       // how the scan ended: SQLITE_DONE when it read to the end
    std::uint64_t seen = 0;   // rows stepped over, whole or not
};

class Carrier {
public:
    Carrier(SqliteDb& target, const Deadline& until, SalvageReport& report)
        : insert_(target, carry_sql), target_(target), until_(until), report_(report) {}

    // Steps through a query of (app, section, key, value), carrying each
    // whole row.
    Scan scan(const SqliteDb& source, const char* sql) {
        Scan scan;
        SqliteStatement s(source, sql);
        scan.rc = s.prepared();
        if (scan.rc != SQLITE_OK || insert_.prepared() != SQLITE_OK) return scan;
        while ((scan.rc = s.step()) == SQLITE_ROW) {
            ++scan.seen;
            if ((scan.seen & 63) == 0 && until_.passed()) {
                report_.timed_out = true;
                return scan;
            }
            if (!carry(s)) {
                scan.rc = SQLITE_ERROR;
                return scan;
            }
        }
        return scan;
    }

private:
    // A row (app, section, key, value), and where the query gives one, a
    // second value under the same key in another section.
    bool carry(SqliteStatement& s) {
        for (int c = 0; c < 4; ++c)
            if (s.column_type(c) == SQLITE_NULL) return true;   // not an entry: passed over
        const StoredName app = name_key(column(s, 0)), key = name_key(column(s, 2));
        if (!put(app, name_key(column(s, 1)), key, s, 3)) return false;
        const bool second =
            sqlite3_column_count(s.get()) == 6 && s.column_type(4) != SQLITE_NULL && s.column_type(5) != SQLITE_NULL;
        return !second || put(app, name_key(column(s, 4)), key, s, 5);
    }

    bool put(const StoredName& app, const StoredName& section, const StoredName& key, SqliteStatement& s,
             int value_column) {
        int rc = bind(insert_, 1, app);
        if (rc == SQLITE_OK) rc = bind(insert_, 2, section);
        if (rc == SQLITE_OK) rc = bind(insert_, 3, key);
        if (rc == SQLITE_OK) rc = bind(insert_, 4, stored_value(column(s, value_column)));
        if (rc == SQLITE_OK) rc = insert_.step();
        if (rc != SQLITE_DONE) {
            report_.target_failure = rc;
            return false;
        }
        if (sqlite3_changes(target_.get()) > 0) {
            ++report_.rows;
            if (app.bytes == "snake" && section.bytes == "scores") ++report_.entries;
        }
        return insert_.reset() == SQLITE_OK;
    }

    SqliteStatement insert_;
    SqliteDb& target_;
    const Deadline& until_;
    SalvageReport& report_;
};

}   // namespace

SalvageReport carry_rows(const std::string& source_file, SqliteDb& target, const Deadline& until) {
    SalvageReport report;
    SqliteDb source;
    if (source.open(source_file, SQLITE_OPEN_READONLY, {until, {}}, salvage_vfs()) != SQLITE_OK) return report;
    // A schema that does not parse is read as far as it goes.
    sqlite3_db_config(source.get(), SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    source.exec("PRAGMA temp_store=MEMORY; PRAGMA cache_size=-4096; PRAGMA writable_schema=ON");
    if (!real_table(source)) return report;
    report.table_found = true;

    Carrier carrier(target, until, report);
    // Whole entries first, each score with its level, so that an entry does
    // not lose half of itself when time runs out; then everything else. A
    // table without our key makes the first costly: it gets half the time.
    source.set_deadline(until.share(0.5));
    carrier.scan(source,
                 "SELECT s.app, s.section, s.key, s.value, l.section, l.value FROM main.settings AS s "
                 "LEFT JOIN main.settings AS l ON l.app = s.app AND l.section = 'level' AND l.key = s.key "
                 "WHERE s.app = 'snake' AND s.section = 'scores'");
    source.set_deadline(until);
    if (report.target_failure != SQLITE_OK || report.timed_out) return report;
    const Scan forward = carrier.scan(source, "SELECT app, section, key, value FROM main.settings");
    if (report.target_failure != SQLITE_OK) return report;
    if (forward.rc == SQLITE_DONE) {
        report.complete = true;
        return report;
    }
    if (report.timed_out || source.timed_out() || target.timed_out()) {
        report.timed_out = true;
        return report;
    }
    // Past a damaged place: the rest from the other end.
    for (const char* backward : {"SELECT app, section, key, value FROM main.settings ORDER BY rowid DESC",
                                 "SELECT app, section, key, value FROM main.settings "
                                 "ORDER BY app DESC, section DESC, key DESC"}) {
        const Scan back = carrier.scan(source, backward);
        // A table without rowid fails to prepare the first.
        if (report.target_failure != SQLITE_OK || back.rc != SQLITE_ERROR || back.seen > 0) break;
    }
    report.timed_out = report.timed_out || source.timed_out() || target.timed_out();
    return report;
}
