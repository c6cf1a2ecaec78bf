#include "platform/qt/sqlite_settings_store.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/qt/old_score_file.h"
#include "platform/qt/sqlite_db.h"

namespace {

// The text SQLite keeps for the table; a file whose table reads otherwise
// was not made by this store.
constexpr const char* table_sql =
    "CREATE TABLE settings(app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
    "PRIMARY KEY(app, section, key)) WITHOUT ROWID";

// A save takes milliseconds; another game holding the file longer than this
// hangs, and the player is told rather than kept waiting.
constexpr int busy_ms = 2000;

// The old store's file name for the application "Snake".
constexpr const char* old_app = "snake";

std::string from_q(const QString& s) { return QFile::encodeName(s).toStdString(); }

bool is_ascii(const std::string& bytes) {
    for (const char ch : bytes)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

bool is_utf8(const std::string& bytes) {
    if (is_ascii(bytes)) return true;
    const QByteArray raw = QByteArray::fromStdString(bytes);
    return QString::fromUtf8(raw).toUtf8() == raw;
}

// How a name or a value is kept: text where SQLite can hold it as text,
// else the exact bytes as a blob. Text and blobs never compare equal.
struct Stored {
    std::string bytes;
    bool text = true;
};

Stored stored_value(const std::string& value) {
    return {value, value.find('\0') == std::string::npos && is_utf8(value)};
}

Stored stored_name(const std::string& name) {
    // Folding ASCII only turns capitals into small letters (the usual case,
    // done without Qt's conversions).
    if (is_ascii(name)) {
        Stored s{name, name.find('\0') == std::string::npos};
        for (char& ch : s.bytes)
            if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
        return s;
    }
    const QByteArray raw = QByteArray::fromStdString(name);
    const QString text = QString::fromUtf8(raw);
    if (text.toUtf8() != raw) return {name, false};   // matched byte for byte
    return stored_value(text.toCaseFolded().toUtf8().toStdString());
}

int bind(SqliteStatement& s, int index, const Stored& v) {
    return v.text ? s.bind_text(index, v.bytes) : s.bind_blob(index, v.bytes);
}

int bind_row(SqliteStatement& s, const Stored& app, const Stored& section, const Stored& key) {
    int rc = bind(s, 1, app);
    if (rc == SQLITE_OK) rc = bind(s, 2, section);
    if (rc == SQLITE_OK) rc = bind(s, 3, key);
    return rc;
}

bool damage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// While a connection is set up, the SQL is the store's own: an error then
// comes from the file (a schema that does not parse, a format SQLite does
// not know).
bool damage_on_setup(int rc) {
    const int primary = rc & 0xff;
    return damage(rc) || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

std::string in_use(const std::string& file) { return "The score file " + file + " is in use by another program."; }

StoreError failure(const SqliteDb& db, int rc, const std::string& file, bool writing) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return StoreError(in_use(file));
    std::string reason = db.error_text();
    // SQLite opens a file it may not write read-only, and then only says so;
    // the system knows why (no permission, a read-only file system).
    if (primary == SQLITE_READONLY && (!db.is_open() || sqlite3_system_errno(db.get()) == 0)) {
        const std::string folder = file.substr(0, file.rfind('/'));
        if (access(file.c_str(), W_OK) != 0 || access(folder.c_str(), W_OK) != 0) {
            reason += std::string(" (") + std::strerror(errno) + ")";
        }
    }
    return StoreError("The score file " + file + " could not be " + (writing ? "written" : "read") + ": " + reason +
                      ".");
}

[[noreturn]] void fail(const SqliteDb& db, int rc, const std::string& file, bool writing) {
    throw failure(db, rc, file, writing);
}

// Ends a transaction that failed, and reports why it failed.
[[noreturn]] void roll_back(SqliteDb& db, int rc, const std::string& file) {
    const StoreError error = failure(db, rc, file, true);
    if (!sqlite3_get_autocommit(db.get())) db.exec("ROLLBACK");
    throw error;
}

constexpr const char* lookup_sql = "SELECT value FROM settings WHERE app = ?1 AND section = ?2 AND key = ?3";
constexpr const char* save_sql = "INSERT OR REPLACE INTO settings(app, section, key, value) VALUES(?1, ?2, ?3, ?4)";
constexpr const char* carry_sql = "INSERT OR IGNORE INTO settings(app, section, key, value) VALUES(?1, ?2, ?3, ?4)";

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

std::string system_reason(int err) { return std::strerror(err); }

// What a path that is not a regular file is, in the player's words.
std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

[[noreturn]] void refuse(const std::string& path, mode_t mode) {
    std::string what = "The score file " + path + " is ";
    struct stat link {};
    char target[PATH_MAX];
    ssize_t n = -1;
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) n = readlink(path.c_str(), target, sizeof target - 1);
    if (n >= 0) what += "a link to " + std::string(target, std::size_t(n)) + ", which is ";
    throw StoreError(what + kind_of(mode) + ", not a file, so the game does not open it.");
}

// Opens nothing but a regular file: a named pipe opened without waiting
// cannot block, and fstat tells what was opened before anything is read.
struct Opened {
    int fd = -1;
    struct stat st {};
    explicit Opened(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
        if (fd >= 0 && fstat(fd, &st) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~Opened() {
        if (fd >= 0) ::close(fd);
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    bool regular() const { return fd >= 0 && S_ISREG(st.st_mode); }
};

bool exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// A missing or regular file passes; anything else is refused.
void check_kind(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) refuse(path, st.st_mode);
}

// The files SQLite keeps beside a database: the rollback journal, and the
// write-ahead log and its shared memory for a file in that mode. They sit
// next to the file a link leads to.
constexpr const char* companions[] = {"-journal", "-wal", "-shm"};

std::string companion_base(const std::string& file) {
    char real[PATH_MAX];
    struct stat st {};
    if (lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(file.c_str(), real)) return real;
    return file;
}

// Cheap checks of the file's header, so that a file that is no database or
// lost its end is found before a save writes into it.
struct Header {
    bool missing = false;
    std::string damage;   // what is wrong, empty when nothing is
};

Header examine(const std::string& file, bool journal_present) {
    Header h;
    const Opened f(file);
    if (f.fd < 0) {
        const int err = errno;
        check_kind(file);   // a socket, say, cannot even be opened
        if (err == ENOENT || err == ENOTDIR) {
            h.missing = true;
            return h;
        }
        throw StoreError("The score file " + file + " could not be opened: " + system_reason(err) + ".");
    }
    if (!f.regular()) refuse(file, f.st.st_mode);
    const auto size = static_cast<unsigned long long>(f.st.st_size);
    if (size == 0) return h;   // an empty file is an empty database
    unsigned char b[100];
    if (size < sizeof b || pread(f.fd, b, sizeof b, 0) != ssize_t(sizeof b) ||
        std::memcmp(b, "SQLite format 3", 16) != 0) {
        h.damage = "it is not a database";
        return h;
    }
    // Format versions: 1 rollback journal, 2 write-ahead log; a file of
    // any other version cannot be written by this SQLite.
    if (b[18] < 1 || b[18] > 2 || b[19] < 1 || b[19] > 2) {
        h.damage = "it is of an unknown format";
        return h;
    }
    const unsigned page = b[16] == 0 && b[17] == 1 ? 65536u : (unsigned(b[16]) << 8 | b[17]);
    if (page < 512 || (page & (page - 1)) != 0) {
        h.damage = "its header is damaged";
        return h;
    }
    // While an interrupted save's journal waits to be rolled back, the
    // file's length may not match its header yet.
    if (journal_present) return h;
    const bool count_valid = std::memcmp(b + 24, b + 92, 4) == 0;
    const unsigned long long pages =
        (unsigned long long)b[28] << 24 | (unsigned long long)b[29] << 16 | (unsigned long long)b[30] << 8 | b[31];
    if (size % page != 0 || (count_valid && pages * page > size)) h.damage = "it has been cut short";
    return h;
}

void make_folder(const std::string& folder) {
    std::string path;
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = folder.find('/', at + 1);
        path = folder.substr(0, at);
        if (path.empty() || mkdir(path.c_str(), 0700) == 0) continue;
        const int err = errno;
        struct stat st {};
        if (err == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        throw StoreError("The folder " + path + " for the score file could not be made: " +
                         (err == EEXIST ? std::string("it is a file") : system_reason(err)) + ".");
    }
}

// A name next to the file that is not taken yet: BASE-WHAT-TIME.EXT.
std::string free_name(const std::string& folder, const std::string& what, const std::string& ext) {
    const std::string base = folder + "/snake-" + what + "-" +
                             from_q(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    std::string name = base + ext;
    for (int n = 2; exists(name); ++n) name = base + "-" + std::to_string(n) + ext;
    return name;
}

struct Row {
    Stored app, section, key, value;
};

// Carrying a damaged file over must not freeze the game: what cannot be
// read in this time stays in the file put aside.
constexpr auto salvage_time = std::chrono::milliseconds(1500);

// Every row that can still be read from a damaged file: from the front
// until the first damaged page, then from the back until the same. Sets
// cut_short when time ran out first.
std::vector<Row> readable_rows(const std::string& file, bool& cut_short) {
    const auto deadline = std::chrono::steady_clock::now() + salvage_time;
    cut_short = false;
    std::vector<Row> rows;
    SqliteDb db;
    if (db.open(file, SQLITE_OPEN_READONLY) != SQLITE_OK) return rows;
    // A file cut short is read as far as it goes, not refused whole.
    db.exec("PRAGMA temp_store=MEMORY; PRAGMA writable_schema=ON");
    for (const char* order : {"", " ORDER BY app DESC, section DESC, key DESC"}) {
        SqliteStatement s(db, (std::string("SELECT app, section, key, value FROM settings") + order).c_str());
        if (s.prepared() != SQLITE_OK) break;
        while (s.step() == SQLITE_ROW) {
            if (rows.size() % 1024 == 0 && std::chrono::steady_clock::now() > deadline) {
                cut_short = true;
                return rows;
            }
            bool whole = true;
            for (int c = 0; c < 4; ++c) {
                const int type = s.column_type(c);
                whole = whole && type != SQLITE_NULL;
            }
            if (!whole) continue;
            rows.push_back({stored_name(s.column_bytes(0)), stored_name(s.column_bytes(1)),
                            stored_name(s.column_bytes(2)), stored_value(s.column_bytes(3))});
        }
    }
    return rows;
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
        const Stored app = stored_name(v.app), section = stored_name(v.section), key = stored_name(v.key);
        // Only the last value written to a place stays.
        bool later = false;
        for (std::size_t j = i + 1; j < values.size() && !later; ++j) {
            later = stored_name(values[j].app).bytes == app.bytes &&
                    stored_name(values[j].section).bytes == section.bytes &&
                    stored_name(values[j].key).bytes == key.bytes;
        }
        if (later) continue;
        rc = bind_row(look, app, section, key);
        if (rc != SQLITE_OK) break;
        rc = look.step();
        if (rc == SQLITE_ROW) rc = look.column_bytes(0) == v.value ? look.reset() : SQLITE_CORRUPT;
        else if (rc == SQLITE_DONE) rc = SQLITE_CORRUPT;
    }
    return rc;
}

}   // namespace

struct StoreSession {
    SqliteDb db;
    std::unique_ptr<SqliteStatement> statement;   // after the connection, so finalized before it closes
};

QString SqliteSettingsStore::default_folder() {
    // A relative XDG_CONFIG_HOME is to be ignored; Qt 6.4 would use it, and
    // the scores would depend on the folder the game was started from.
    const QString xdg = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    const QString base = !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + "/.config";
    return base + QLatin1String("/snake-game");
}

SqliteSettingsStore::SqliteSettingsStore() : SqliteSettingsStore(default_folder()) {}

SqliteSettingsStore::SqliteSettingsStore(const QString& folder)
    : folder_(from_q(QDir::cleanPath(QDir(folder).absolutePath()))) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

StoreSession SqliteSettingsStore::open_checked(Use use, std::string& damaged) {
    const bool writing = use == Use::write;
    const std::string file = database_file();
    const std::string base = companion_base(file);
    for (const char* companion : companions) check_kind(base + companion);
    const Header header = examine(file, exists(base + "-journal"));
    damaged = header.damage;
    if (!damaged.empty() || (header.missing && !writing)) return {};
    if (writing) make_folder(folder_);

    SqliteDb db;
    int rc = db.open(file, SQLITE_OPEN_READWRITE | (writing ? SQLITE_OPEN_CREATE : 0));
    if (rc != SQLITE_OK) fail(db, rc, file, writing);
    sqlite3_busy_timeout(db.get(), busy_ms);
    // Rollback journal (the file's default), and the folder synced after the
    // journal is deleted: a save is on the disk when it returns, even if the
    // power fails just after. A write-ahead log would need two more files
    // and shared memory beside the store, and a reader that can write.
    // Temporary data stays in memory: nothing depends on TMPDIR.
    // The file is the player's to change: nothing in it runs (no functions
    // from its schema), and damaged pages are looked for on every read.
    // (Setting these already reads the file's schema.)
    rc = db.exec(
        "PRAGMA synchronous=EXTRA; PRAGMA temp_store=MEMORY; PRAGMA trusted_schema=OFF; "
        "PRAGMA cell_size_check=ON");
    // The check below and the caller's reads or writes are one transaction:
    // the table cannot change in between, and the file is locked once.
    if (rc == SQLITE_OK) rc = db.exec(writing ? "BEGIN IMMEDIATE" : "BEGIN");
    if (damage_on_setup(rc)) {
        damaged = sqlite3_errmsg(db.get());
        return {};
    }
    if (rc != SQLITE_OK) fail(db, rc, file, writing);

    // Ours holds the table and nothing else: no trigger, view or index that
    // could change what a save writes or a look-up finds.
    int objects = 0;
    bool ours = false;
    {
        SqliteStatement s(db, "SELECT name, sql FROM sqlite_schema");
        rc = s.prepared();
        if (rc == SQLITE_OK) {
            while ((rc = s.step()) == SQLITE_ROW) {
                ++objects;
                ours = ours || (s.column_bytes(0) == "settings" && s.column_bytes(1) == table_sql);
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
    }
    if (damage_on_setup(rc)) {
        damaged = sqlite3_errmsg(db.get());
        return {};
    }
    if (rc != SQLITE_OK) fail(db, rc, file, writing);
    if (objects > 0 && !(ours && objects == 1)) {
        damaged = "it holds no score table";
        return {};
    }
    if (objects == 0) {
        if (!writing) return {};
        rc = db.exec((std::string("CREATE TABLE IF NOT EXISTS") + (table_sql + 12)).c_str());
        if (rc != SQLITE_OK) fail(db, rc, file, writing);
    }
    // Opening a store includes getting its statement ready.
    StoreSession session{std::move(db), nullptr};
    session.statement = std::make_unique<SqliteStatement>(session.db, writing ? save_sql : lookup_sql);
    rc = session.statement->prepared();
    if (rc != SQLITE_OK) fail(session.db, rc, file, writing);
    return session;
}

StoreSession SqliteSettingsStore::open_store(Use use) {
    std::string damaged;
    // Another game may put a file aside at the same time; a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        StoreSession session = open_checked(use, damaged);
        if (damaged.empty()) return session;
        put_aside_and_recover(damaged);
    }
    throw StoreError("The score file " + database_file() + " is damaged (" + damaged + ") and could not be replaced.");
}

void SqliteSettingsStore::put_aside_and_recover(const std::string& why) {
    const std::string file = database_file();
    const std::string base = companion_base(file);
    const std::string aside = free_name(folder_, "damaged", ".db");
    // Renamed, never copied: a rename cannot hang on what the name leads to.
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        throw StoreError("The score file " + file + " is damaged (" + why +
                         "), and it could not be put aside: " + system_reason(errno) + ".");
    }
    // Its journal or log belongs to it, not to the new store.
    for (const char* companion : companions) {
        if (exists(base + companion)) std::rename((base + companion).c_str(), (aside + companion).c_str());
    }

    bool cut_short = false;
    const std::vector<Row> rows = readable_rows(aside, cut_short);
    std::string ignored;
    StoreSession session = open_checked(Use::write, ignored);
    SqliteDb& db = session.db;
    if (!db.is_open()) throw StoreError("The score file " + file + " could not be made again.");
    session.statement.reset();
    int rc;
    {
        SqliteStatement ins(db, carry_sql);
        rc = insert_rows(ins, rows, [](SqliteStatement& s, const Row& r) {
            const int bound = bind_row(s, r.app, r.section, r.key);
            return bound == SQLITE_OK ? bind(s, 4, r.value) : bound;
        });
    }
    if (rc == SQLITE_OK) rc = db.exec("COMMIT");
    if (rc != SQLITE_OK) roll_back(db, rc, file);
    const std::string damaged = "The score file was damaged (" + why + ")";
    if (rows.empty()) {
        notice_ = damaged + ", and no score could be read from it. It was put aside as:\n\n" + aside;
    } else if (cut_short) {
        notice_ = damaged +
                  ". Not every score that can still be read in it could be carried over at once; they "
                  "are in the damaged file, put aside as:\n\n" +
                  aside;
    } else {
        notice_ = damaged +
                  ". Every score that could still be read is kept, and the damaged file was put aside "
                  "as:\n\n" +
                  aside;
    }
}

std::optional<std::string> SqliteSettingsStore::import_old_file(Use use, const std::string& app,
                                                                const std::string& section, const std::string& key) {
    const std::string old = old_file();
    OldScoreFileReader reader;
    {
        Opened f(old);
        // Anything but a regular file there is not an old score file.
        if (!f.regular()) return std::nullopt;
        FILE* in = fdopen(f.fd, "r");
        if (!in) return std::nullopt;
        f.fd = -1;
        char* line = nullptr;
        std::size_t capacity = 0;
        ssize_t n;
        while ((n = getline(&line, &capacity, in)) > 0) {
            if (line[n - 1] == '\n') --n;
            reader.line(std::string_view(line, std::size_t(n)));
        }
        std::free(line);
        std::fclose(in);
    }

    try {
        StoreSession session = open_store(Use::write);
        SqliteDb& db = session.db;
        session.statement.reset();
        const Stored app_name = stored_name(old_app);
        // What the new store holds already is newer than the old file.
        int rc;
        {
            SqliteStatement ins(db, carry_sql);
            rc = insert_rows(ins, reader.entries, [&](SqliteStatement& s, const OldSetting& e) {
                const int bound = bind_row(s, app_name, stored_name(e.section), stored_name(e.key));
                return bound == SQLITE_OK ? bind(s, 4, stored_value(e.value)) : bound;
            });
        }
        if (rc == SQLITE_OK) rc = db.exec("COMMIT");
        if (rc != SQLITE_OK) roll_back(db, rc, database_file());
    } catch (const StoreError&) {
        if (use == Use::write) throw;
        // Where nothing can be written, the old file still answers.
        const Stored want_app = stored_name(app), want_section = stored_name(section), want_key = stored_name(key);
        if (want_app.bytes != old_app || !want_app.text) return std::nullopt;
        for (const OldSetting& e : reader.entries) {
            const Stored s = stored_name(e.section), k = stored_name(e.key);
            if (s.bytes == want_section.bytes && s.text == want_section.text && k.bytes == want_key.bytes &&
                k.text == want_key.text) {
                return e.value;
            }
        }
        return std::nullopt;
    }
    // Saying it was imported, and keeping it for the player.
    std::rename(old.c_str(), free_name(folder_, "imported", ".ini").c_str());
    return std::nullopt;
}

std::string SqliteSettingsStore::read(const std::string& app, const std::string& section, const std::string& key) {
    const std::optional<std::string> old = import_old_file(Use::read, app, section, key);
    const std::string file = database_file();
    for (int round = 0;; ++round) {
        StoreSession session = open_store(Use::read);
        SqliteDb& db = session.db;
        if (!db.is_open()) return old.value_or(std::string());
        SqliteStatement& s = *session.statement;
        int rc = bind_row(s, stored_name(app), stored_name(section), stored_name(key));
        if (rc == SQLITE_OK) rc = s.step();
        if (rc == SQLITE_ROW) return s.column_bytes(0);
        if (rc == SQLITE_DONE) return old.value_or(std::string());
        session.statement.reset();
        if (!damage(rc) || round > 0) fail(db, rc, file, false);
        const std::string why = sqlite3_errstr(rc);
        db.close();
        put_aside_and_recover(why);
    }
}

void SqliteSettingsStore::write(const std::vector<SettingWrite>& values) {
    if (values.empty()) return;
    import_old_file(Use::write, {}, {}, {});
    const std::string file = database_file();
    for (int round = 0;; ++round) {
        StoreSession session = open_store(Use::write);
        SqliteDb& db = session.db;
        // One transaction: every value or none.
        int rc = insert_rows(*session.statement, values, [](SqliteStatement& s, const SettingWrite& v) {
            const int bound = bind_row(s, stored_name(v.app), stored_name(v.section), stored_name(v.key));
            return bound == SQLITE_OK ? bind(s, 4, stored_value(v.value)) : bound;
        });
        session.statement.reset();
        if (rc == SQLITE_OK) rc = read_back(db, values);
        if (rc == SQLITE_OK) rc = db.exec("COMMIT");
        if (rc == SQLITE_OK) return;
        if (!damage(rc) || round > 0) roll_back(db, rc, file);
        db.exec("ROLLBACK");
        const std::string why = sqlite3_errstr(rc);
        db.close();
        put_aside_and_recover(why);
    }
}

void SqliteSettingsStore::open_and_close() {
    import_old_file(Use::read, {}, {}, {});
    open_store(Use::read);
}

std::string SqliteSettingsStore::take_notice() {
    std::string n;
    n.swap(notice_);
    return n;
}
