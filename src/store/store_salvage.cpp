#include "store/store_salvage.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "store/database_header.h"
#include "store/first_page.h"
#include "store/name_key.h"
#include "store/salvage_vfs.h"
#include "store/store_schema.h"

namespace {

// More columns than any table of settings would have.
constexpr int most_columns = 100;

// A column as the store keeps it: text as UTF-8 text, anything else as its
// bytes (numbers as their decimal text).
std::string column(SqliteStatement& s, int c) {
    return s.column_type(c) == SQLITE_TEXT ? s.column_text(c) : s.column_bytes(c);
}

// How the table's rows are stored: its first page, whether it has row ids,
// and its stored columns in the order the rows hold them.
struct Layout {
    std::int64_t root = 2;
    bool without_rowid = true;
    std::vector<std::string> columns{"app", "section", "key", "value"};
    int key_columns = 3;     // of a table without row ids: the primary key's, first
    int rowid_column = -1;   // of a table with row ids: the column that is its row id
};

// A connection to the damaged file through the salvage layer, bounded as
// every connection of the store, and with lower limits still.
int open_source(SqliteDb& db, const SalvageFile& file, const Deadline& until) {
    int rc = db.open(file.name(), SQLITE_OPEN_READONLY, {until, {}, nullptr}, salvage_vfs(), longest_salvaged);
    if (rc != SQLITE_OK) return rc;
    sqlite3_limit(db.get(), SQLITE_LIMIT_COLUMN, most_columns);
    sqlite3_limit(db.get(), SQLITE_LIMIT_SQL_LENGTH, 20000);
    sqlite3_limit(db.get(), SQLITE_LIMIT_EXPR_DEPTH, 50);
    sqlite3_limit(db.get(), SQLITE_LIMIT_COMPOUND_SELECT, 2);
    sqlite3_limit(db.get(), SQLITE_LIMIT_FUNCTION_ARG, 8);
    // A schema that does not parse is read as far as it goes.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    return db.exec("PRAGMA temp_store=MEMORY; PRAGMA cache_size=-4096; PRAGMA writable_schema=ON");
}

// The root page of the file's real table named settings (a view or a
// virtual table would run code of the file's own), or 0.
std::int64_t table_root(const SqliteDb& db) {
    SqliteStatement s(db, "SELECT type, sql, rootpage FROM main.sqlite_schema WHERE name = 'settings' COLLATE NOCASE");
    int found = 0;
    bool table = false;
    std::int64_t root = 0;
    while (s.prepared() == SQLITE_OK && s.step() == SQLITE_ROW) {
        ++found;
        const std::string sql = s.column_text(1);
        table =
            s.column_text(0) == "table" && sql.size() > 12 && sqlite3_strnicmp(sql.c_str(), "CREATE TABLE", 12) == 0;
        root = s.column_int(2);
    }
    return found == 1 && table && root >= 2 ? root : 0;
}

// Columns as declared: name, type, place in the primary key, and 2 for a
// generated column that is never stored.
struct Declared {
    std::string name, type;
    std::int64_t key = 0, hidden = 0;
};

// How the table keys its rows: by its primary key (without row ids), by a
// row id that one of its columns is (INTEGER PRIMARY KEY, ascending), or by
// a row id of its own, any primary key then an index beside it. Told by the
// primary key's index: SQLite makes one for every primary key that is not
// the row id, and its columns end with the row id (-1) in a table that has
// one. (Not pragma_table_list: it prepares every view of the file first,
// which a file of many views makes take minutes, without a stop.)
enum class KeyKind { without_rowid, rowid_alias, rowid };

std::optional<KeyKind> key_kind(const SqliteDb& db) {
    SqliteStatement index(db, "SELECT name FROM pragma_index_list('settings') WHERE origin = 'pk'");
    if (index.prepared() != SQLITE_OK) return std::nullopt;
    const int rc = index.step();
    if (rc == SQLITE_DONE) return KeyKind::rowid_alias;   // perhaps none: then no column is the row id
    if (rc != SQLITE_ROW) return std::nullopt;
    SqliteStatement columns(db, "SELECT count(*) FROM pragma_index_xinfo(?1) WHERE cid = -1");
    if (columns.prepared() != SQLITE_OK || columns.bind_text(1, index.column_text(0)) != SQLITE_OK ||
        columns.step() != SQLITE_ROW)
        return std::nullopt;
    return columns.column_int(0) > 0 ? KeyKind::rowid : KeyKind::without_rowid;
}

std::vector<Declared> declared_columns(const SqliteDb& db) {
    std::vector<Declared> declared;
    SqliteStatement s(db, "SELECT name, type, pk, hidden FROM pragma_table_xinfo('settings')");
    while (s.prepared() == SQLITE_OK && s.step() == SQLITE_ROW)
        declared.push_back({s.column_text(0), s.column_text(1), s.column_int(2), s.column_int(3)});
    return declared;
}

// The stored columns in the order the rows hold them: of a table without
// row ids, the primary key's first, in its order, then the others; of one
// with row ids, all as declared, one of them perhaps the row id itself
// (never one declared INTEGER PRIMARY KEY DESC, which SQLite keeps apart).
void stored_columns(Layout& l, const std::vector<Declared>& declared, bool rowid_alias) {
    l.columns.clear();
    l.key_columns = 0;
    std::vector<const Declared*> keys;
    for (const Declared& d : declared)
        if (d.key > 0) keys.push_back(&d);
    std::sort(keys.begin(), keys.end(), [](const Declared* a, const Declared* b) { return a->key < b->key; });
    if (l.without_rowid) {
        for (const Declared* d : keys) l.columns.push_back(d->name);
        l.key_columns = int(keys.size());
    }
    for (const Declared& d : declared) {
        if (d.hidden == 2 || (l.without_rowid && d.key > 0)) continue;
        if (!l.without_rowid && rowid_alias && keys.size() == 1 && d.key == 1 &&
            sqlite3_stricmp(d.type.c_str(), "INTEGER") == 0)
            l.rowid_column = int(l.columns.size());
        l.columns.push_back(d.name);
    }
}

// The file's header where it can be read; where not, one of the store's
// own (pages of 4096 bytes, text in UTF-8), so that the rows may still be
// found.
struct Header {
    std::vector<unsigned char> bytes;
    std::uint32_t page_size = 4096, encoding = 1;
};

Header header_for(const store_files::File& file) {
    Header h;
    h.bytes.assign(DatabaseHeader::size, 0);
    std::size_t got = 0;
    file.read(h.bytes.data(), h.bytes.size(), 0, got);
    std::uint64_t size = 0;
    file.size(size);
    const HeaderVerdict v = check_database_header(h.bytes, std::max<std::uint64_t>(size, 1), true);
    if (v.header) {
        h.page_size = v.header->page_size;
        h.encoding = v.header->text_encoding == 0 ? 1 : v.header->text_encoding;
        return h;
    }
    static constexpr unsigned char made[] = "SQLite format 3";
    std::fill(h.bytes.begin(), h.bytes.end(), 0);
    std::copy(std::begin(made), std::end(made), h.bytes.begin());
    h.bytes[16] = 0x10;   // 4096
    h.bytes[18] = h.bytes[19] = 1;
    h.bytes[21] = 64;
    h.bytes[22] = h.bytes[23] = 32;
    h.bytes[27] = 1;   // change counter
    h.bytes[47] = 4;   // schema format
    h.bytes[59] = 1;   // UTF-8
    return h;
}

// The layout a connection's schema gives `settings`, whose root page is
// `root`: SQLite parses it (it evaluates nothing in doing so) and says
// which columns are stored, and in what order.
std::optional<Layout> layout_in(const SqliteDb& db, std::int64_t root) {
    Layout l;
    l.root = root;
    const std::optional<KeyKind> key = key_kind(db);
    if (!key) return std::nullopt;
    l.without_rowid = *key == KeyKind::without_rowid;
    const std::vector<Declared> declared = declared_columns(db);
    if (declared.empty()) return std::nullopt;
    stored_columns(l, declared, *key == KeyKind::rowid_alias);
    return l;
}

bool is_real_table(const SchemaRow& row) {
    return row.type == "table" && row.sql.size() > 12 && sqlite3_strnicmp(row.sql.c_str(), "CREATE TABLE", 12) == 0 &&
           row.root >= 2;
}

// The file's rows named settings, read by hand from its schema's pages
// (first_page.h), within the deadline; nothing where that cannot tell.
std::optional<std::vector<SchemaRow>> settings_rows(const store_files::File& file, const Header& h,
                                                    const Deadline& until) {
    if (h.encoding != 1) return std::nullopt;
    std::uint64_t size = 0;
    if (file.size(size) != 0) return std::nullopt;
    auto read_page = [&](std::uint32_t n, std::vector<unsigned char>& page) {
        if (until.passed()) return false;
        page.resize(h.page_size);
        std::size_t got = 0;
        return file.read(page.data(), page.size(), std::uint64_t(n - 1) * h.page_size, got) == 0 && got == page.size();
    };
    const auto pages = std::uint32_t(std::min<std::uint64_t>(size / h.page_size, std::uint64_t{1} << 24));
    return schema_rows_named(read_page, h.page_size, h.page_size - h.bytes[20], "settings", pages);
}

// The layout the file's own schema gives `settings`. Where its one row can
// be found by hand, SQLite reads that row alone, in a first page of the
// store's making: a schema of many other entries is never parsed. Where
// not, SQLite reads the file's whole schema. Nothing when there is no such
// real table (a view or a virtual table would run code of the file's own);
// where the schema cannot be read at all, the store's own layout, where its
// table always is.
std::optional<Layout> layout_of(const store_files::File& file, const Header& header, const Deadline& until) {
    if (const auto named = settings_rows(file, header, until); named && !named->empty()) {
        if (named->size() != 1 || !is_real_table(named->front())) return std::nullopt;
        const SalvageFile as_its_row(file,
                                     first_page_with(header.bytes, header.page_size, named->front(), header.encoding));
        SqliteDb db;
        if (open_source(db, as_its_row, until) == SQLITE_OK)
            if (auto l = layout_in(db, named->front().root)) return l;
    }
    const SalvageFile as_is(file);
    SqliteDb db;
    if (open_source(db, as_is, until) != SQLITE_OK) return Layout{};
    SqliteStatement all(db, "SELECT count(*) FROM main.sqlite_schema");
    if (all.prepared() != SQLITE_OK || all.step() != SQLITE_ROW || all.column_int(0) == 0) return Layout{};
    const std::int64_t root = table_root(db);
    if (root == 0) return std::nullopt;
    return layout_in(db, root);
}

// The schema of the store's own making: the stored columns under plain
// names, nothing else.
std::string plain_table(const Layout& l) {
    std::string sql = "CREATE TABLE settings(";
    for (std::size_t i = 0; i < l.columns.size(); ++i) {
        sql += (i ? ", c" : "c") + std::to_string(i);
        if (int(i) == l.rowid_column) sql += " INTEGER PRIMARY KEY";
    }
    if (l.without_rowid) {
        sql += ", PRIMARY KEY(";
        for (int i = 0; i < l.key_columns; ++i) sql += (i ? ", c" : "c") + std::to_string(i);
        sql += ")";
    }
    return sql + (l.without_rowid ? ") WITHOUT ROWID" : ")");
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
    // whole row; with `pairing`, a score or a level only once the other
    // half of its entry has come too (in_pairs).
    Scan scan(const SqliteDb& source, const std::string& sql, bool pairing = false) {
        pairing_ = pairing;
        Scan scan;
        SqliteStatement s(source, sql.c_str());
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

    // After a pairing scan that read the whole table: the halves still
    // waiting had no other half in the file, and are carried as they are.
    bool carry_lone_halves() {
        for (const auto& [key, half] : waiting_)
            if (!put(name_key("snake"), name_key(half.section), name_key(key), half.value)) return false;
        waiting_.clear();
        return true;
    }
    // Whether a half was left out for want of room to keep it waiting.
    bool halves_dropped() const { return dropped_; }

private:
    struct Half {
        std::string section, value;
    };

    // A row (app, section, key, value), and where the query gives one, a
    // second value under the same key in another section.
    bool carry(SqliteStatement& s) {
        for (int c = 0; c < 4; ++c)
            if (s.column_type(c) == SQLITE_NULL) return true;   // not an entry: passed over
        if (pairing_ && column(s, 0) == "snake" && (column(s, 1) == "scores" || column(s, 1) == "level"))
            return in_pairs(column(s, 1), column(s, 2), column(s, 3));
        const StoredName app = name_key(column(s, 0)), key = name_key(column(s, 2));
        if (!put(app, name_key(column(s, 1)), key, column(s, 3))) return false;
        const bool second =
            sqlite3_column_count(s.get()) == 6 && s.column_type(4) != SQLITE_NULL && s.column_type(5) != SQLITE_NULL;
        return !second || put(app, name_key(column(s, 4)), key, column(s, 5));
    }

    // A score waits for its level, a level for its score (in the file's
    // order they may be far apart), within a few megabytes; both go in
    // together.
    bool in_pairs(const std::string& section, const std::string& key, const std::string& value) {
        constexpr std::size_t room = 8 << 20;
        constexpr std::size_t node_cost = 160;   // the map's node and three strings, beside their text
        const auto other = waiting_.find(key);
        if (other == waiting_.end()) {
            const std::size_t cost = key.size() + value.size() + section.size() + node_cost;
            if (waiting_bytes_ + cost > room) {
                dropped_ = true;
                return true;
            }
            waiting_bytes_ += cost;
            waiting_.emplace(key, Half{section, value});
            return true;
        }
        if (other->second.section == section) return true;   // the same half twice: the first stands
        const Half first = std::move(other->second);
        waiting_.erase(other);
        const bool score_first = first.section == "scores";
        const StoredName app = name_key("snake"), name = name_key(key);
        return put(app, name_key(score_first ? first.section : section), name, score_first ? first.value : value) &&
               put(app, name_key(score_first ? section : first.section), name, score_first ? value : first.value);
    }

    bool put(const StoredName& app, const StoredName& section, const StoredName& key, const std::string& text) {
        const StoredName value = stored_value(text);
        int rc = insert_.bind(1, app.bytes, app.text);
        if (rc == SQLITE_OK) rc = insert_.bind(2, section.bytes, section.text);
        if (rc == SQLITE_OK) rc = insert_.bind(3, key.bytes, key.text);
        if (rc == SQLITE_OK) rc = insert_.bind(4, value.bytes, value.text);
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
    bool pairing_ = false;
    std::map<std::string, Half> waiting_;
    std::size_t waiting_bytes_ = 0;
    bool dropped_ = false;
};

// The stored column named so (any letter case), as the plain table names it.
std::string plain_name(const Layout& l, const char* name) {
    for (std::size_t i = 0; i < l.columns.size(); ++i)
        if (sqlite3_stricmp(l.columns[i].c_str(), name) == 0) return std::string("c").append(std::to_string(i));
    return {};
}

}   // namespace

SalvageReport carry_rows(const store_files::File& file, SqliteDb& target, const Deadline& until) {
    SalvageReport report;
    const Header header = header_for(file);
    const std::optional<Layout> found = layout_of(file, header, until);
    if (!found) return report;
    const Layout& layout = *found;
    const std::string app = plain_name(layout, "app"), section = plain_name(layout, "section"),
                      key = plain_name(layout, "key"), value = plain_name(layout, "value");
    if (app.empty() || section.empty() || key.empty() || value.empty()) return report;

    const SalvageFile read_plainly(
        file, first_page_with(header.bytes, header.page_size,
                              {"table", "settings", "settings", plain_table(layout), layout.root}, header.encoding));
    SqliteDb source;
    if (open_source(source, read_plainly, until) != SQLITE_OK) return report;
    {
        SqliteStatement probe(source, "SELECT 1 FROM main.settings LIMIT 1");
        const int rc = probe.prepared() == SQLITE_OK ? probe.step() : probe.prepared();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE && (rc & 0xff) != SQLITE_CORRUPT) return report;
    }
    report.table_found = true;

    const std::string columns = app + ", " + section + ", " + key + ", " + value;
    Carrier carrier(target, until, report);
    // Whole entries first, each score with its level, so that an entry does
    // not lose half of itself when time runs out; then everything else. A
    // table without our key makes the first costly: it gets half the time.
    source.set_deadline(until.share(0.5));
    carrier.scan(source, "SELECT s." + app + ", s." + section + ", s." + key + ", s." + value + ", l." + section +
                             ", l." + value + " FROM main.settings AS s LEFT JOIN main.settings AS l ON l." + app +
                             " = s." + app + " AND l." + section + " = 'level' AND l." + key + " = s." + key +
                             " WHERE s." + app + " = 'snake' AND s." + section + " = 'scores'");
    const bool entries_cut = source.timed_out();
    source.set_deadline(until);
    if (report.target_failure != SQLITE_OK || report.timed_out) return report;
    // Where the entries ran out of their time, the plain scan carries the
    // rest of them in pairs: in the file's order, a level may come long
    // before its score, and time may run out in between.
    const Scan forward = carrier.scan(source, "SELECT " + columns + " FROM main.settings", entries_cut);
    if (report.target_failure != SQLITE_OK) return report;
    if (forward.rc == SQLITE_DONE) {
        if (!carrier.carry_lone_halves()) return report;
        report.complete = !carrier.halves_dropped();
        report.timed_out = report.timed_out || carrier.halves_dropped();
        return report;
    }
    if (report.timed_out || source.timed_out() || target.timed_out()) {
        report.timed_out = true;
        return report;
    }
    // Past a damaged place: the rest from the other end, in the order the
    // rows are stored.
    std::string backward = "SELECT " + columns + " FROM main.settings ORDER BY ";
    if (!layout.without_rowid) {
        backward += "rowid DESC";
    } else {
        for (int i = 0; i < layout.key_columns; ++i) backward += (i ? ", c" : "c") + std::to_string(i) + " DESC";
    }
    carrier.scan(source, backward, entries_cut);
    report.timed_out = report.timed_out || source.timed_out() || target.timed_out();
    return report;
}
