// The score store against files that someone put in the score folder to
// harm the player, each made here, small: whatever they hold, a look-up or
// a save comes back (within a generous bound: the benchmarks measure the
// real one), no entry the store held before is lost, nothing outside the
// folder is changed, and the message names the cause.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

#include <filesystem>

#include "scores/score_table.h"
#include "store/sqlite_settings_store.h"
#include "store/store_schema.h"
#include "support/test_files.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// alice 99 Hard among `players` others, in the SQL of a store.
std::string entries_sql(int players) {
    std::string sql =
        "; BEGIN; INSERT INTO settings VALUES('snake', 'scores', 'alice', '99');"
        "INSERT INTO settings VALUES('snake', 'level', 'alice', 'Hard');";
    for (int i = 0; i < players; ++i) {
        const std::string n = std::to_string(i);
        sql.append("INSERT INTO settings VALUES('snake', 'scores', 'player ").append(n).append("', '").append(n);
        sql.append("'); INSERT INTO settings VALUES('snake', 'level', 'player ").append(n).append("', 'Easy');");
    }
    return sql + "COMMIT;";
}

constexpr int page = store_page;

// The record that makes SQLite delete `victim` after rolling the journal back.
QByteArray naming(const QByteArray& victim) {
    QByteArray r;
    append_be32(r, 0x40000000 / page + 1);
    r += victim;
    append_be32(r, quint32(victim.size()));
    quint32 sum = 0;
    for (const char ch : victim) sum += static_cast<unsigned char>(ch);
    append_be32(r, sum);
    return r + journal_magic;
}

// Combining marks that Unicode puts in one order or the other: a run of
// them is what makes putting a name in its canonical form slow.
QString marks(int acute, int below) { return "a" + QString(acute, QChar(0x0301)) + QString(below, QChar(0x0316)); }

std::string utf8(const QString& s) { return s.toStdString(); }

// The cases that the store's time bound decides: they run with the real one.
// Every other case runs with a roomy one, as what it checks is not time, and
// a loaded machine (or Wine) can be slower than the real bound allows.
const QStringList stopped_by_time{"settings an endless view", "generated columns that take long",
                                  "settings beside 100,000 views"};

StoreLimits limits_for(const QString& kind) {
    StoreLimits limits;
    if (!stopped_by_time.contains(kind)) limits.call_time = std::chrono::seconds(30);
    return limits;
}

QString hex_of(const QString& s) { return QString::fromLatin1(s.toUtf8().toHex()); }

const QByteArray someones_text = "not a store at all";

}   // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QList<QByteArray> not_the_games_;   // files planted that the game never makes
    QString folder() const { return dir_->filePath("store"); }
    QString victim() const { return dir_->filePath("thesis.odt"); }
    QString outside_copy() const { return dir_->filePath("scores-copy.db"); }
    std::string file() const { return QDir(folder()).filePath("snake.db").toStdString(); }
    QString journal() const { return q(file()) + "-journal"; }
    int pages() const { return int(QFileInfo(q(file())).size() / page); }

    // A store of alice and 300 other players, as the game writes it.
    void make_store() {
        SqliteSettingsStore store(folder(), limits_for("sound"));
        QVERIFY(save_entry(store, "alice", "99", "Hard").empty());
        std::vector<SettingWrite> all;
        for (int i = 0; i < 300; ++i) {
            all.push_back({"Snake", "Scores", "player " + std::to_string(i), std::to_string(i)});
            all.push_back({"Snake", "level", "player " + std::to_string(i), "Easy"});
        }
        QVERIFY(store.write(all).empty());
    }

    // A store file made by hand, as another program could.
    void make_file(const std::string& sql) {
        QVERIFY(QDir().mkpath(folder()));
        QFile::remove(q(file()));
        run_sql(file(), sql);
    }

    // What the hostile file is, put in place.
    void plant(const QString& kind) {
        if (kind.startsWith("journal") || kind.startsWith("log")) plant_beside(kind);
        else if (kind.startsWith("old file")) plant_old_file(kind);
        else if (kind.startsWith("store") || kind.startsWith("folder")) plant_in_place(kind);
        else if (kind.startsWith("left")) plant_leftover(kind);
        else plant_store(kind);
    }

    // A journal whose first page is the store's own as it is now, changed:
    // it passes every check of a journal's own.
    void plant_first_page(const QString& kind) {
        QByteArray first = file_bytes(q(file())).left(page);
        quint32 initial = quint32(pages());
        if (kind.endsWith("one page long")) {
            initial = 1;
            set_be32(first, 28, 1);
        }
        if (kind.endsWith("keeps the file's change counter and makes it two pages long")) {
            // Byte 31 and the initial size the only change: the table's
            // root is page 2, so the page itself passes every check.
            initial = 2;
            set_be32(first, 28, 2);
        }
        if (kind.endsWith("keeps the file's change counter, and its second page is emptied")) {
            // The first page as it is, the table's root page an empty leaf:
            // the length is kept, every entry would go.
            QByteArray empty_leaf(page, '\0');
            empty_leaf[0] = 0x0a;
            empty_leaf[5] = char(page >> 8);
            put_file(journal(), journal_header(2, initial) + record(1, first) + record(2, empty_leaf));
            return;
        }
        if (kind.endsWith("UTF-16")) set_be32(first, 56, 2);
        if (kind.endsWith("write-ahead log")) first[18] = first[19] = 2;
        if (kind.endsWith("2^28 pages")) {
            initial = 1u << 28;
            set_be32(first, 28, initial);
        }
        if (kind.endsWith("a view")) {
            // The table's row in the schema, rewritten in place: "table" to
            // "view " does not change a length, so the page stays whole.
            const int at = first.indexOf("tablesettingssettings");
            QVERIFY(at > 0);
            first.replace(at, 5, "view ");
        }
        put_file(journal(), journal_header(1, initial) + record(1, first));
    }

    // A journal or a log beside the store.
    void plant_beside(const QString& kind) {
        const QByteArray v = QFile::encodeName(victim());
        if (kind == "journal naming a file") put_file(journal(), journal_header(0, quint32(pages())) + naming(v));
        if (kind == "journal cutting the file short") put_file(journal(), journal_header(0, 1));
        if (kind.startsWith("journal whose first page")) plant_first_page(kind);
        if (kind == "journal a link") QVERIFY(QFile::link(victim(), journal()));
        if (kind == "journal a link to nowhere") QVERIFY(QFile::link(dir_->filePath("nowhere/x"), journal()));
        if (kind == "journal a second name") {
            std::error_code failed;
            std::filesystem::create_hard_link(victim().toStdU16String(), journal().toStdU16String(), failed);
            QVERIFY2(!failed, failed.message().c_str());
        }
        if (kind == "journal a folder") QVERIFY(QDir().mkpath(journal() + "/inside"));
        if (kind == "log beside") put_file(q(file()) + "-wal", QByteArray(4096, 'w'));
        if (kind == "log index a folder") QVERIFY(QDir().mkpath(q(file()) + "-shm"));
#ifdef Q_OS_UNIX
        if (kind == "journal a named pipe") QCOMPARE(mkfifo(journal().toUtf8().constData(), 0600), 0);
        if (kind == "log a named pipe") QCOMPARE(mkfifo((q(file()) + "-wal").toUtf8().constData(), 0600), 0);
        if (kind == "log a link to nowhere") QVERIFY(QFile::link(dir_->filePath("nowhere/x"), q(file()) + "-wal"));
        if (kind == "journal a socket") {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            const QByteArray path = journal().toUtf8();
            QVERIFY(std::size_t(path.size()) < sizeof addr.sun_path);
            std::copy(path.begin(), path.end(), addr.sun_path);
            QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            close(fd);
        }
#endif
    }

    // The store file itself, made or changed by hand.
    void plant_store(const QString& kind) {
        if (kind == "settings an endless view") {
            make_file(
                "CREATE VIEW settings(app, section, key, value) AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM n) SELECT 'snake', 'scores', 'p' || i, i FROM n");
        }
        if (kind == "settings beside 100,000 views") {
            // The rows CREATE VIEW writes, written at once: a schema SQLite
            // would parse whole, longer than a call may take, before it
            // could tell the table's columns.
            make_file(std::string(table_sql) + entries_sql(300) +
                      "PRAGMA writable_schema=ON; BEGIN; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                      "FROM n WHERE i < 99999) INSERT INTO sqlite_schema(type, name, tbl_name, rootpage, sql) "
                      "SELECT 'view', 'v' || i, 'v' || i, 0, 'CREATE VIEW v' || i || ' AS SELECT 1' FROM n; COMMIT;");
        }
        if (kind == "text kept as UTF-16")
            make_file("PRAGMA encoding='UTF-16le'; " + std::string(table_sql) + entries_sql(300));
        if (kind == "page count in the header changed") {
            QByteArray bytes = file_bytes(q(file()));
            set_be32(bytes, 28, 3);
            put_file(q(file()), bytes);
        }
        if (kind == "table written with one more space") {
            std::string sql = table_sql;
            sql.replace(sql.find("settings("), 9, "settings (");
            make_file(sql + entries_sql(300));
        }
        if (kind == "a value over a megabyte") {
            make_file(table_sql + entries_sql(300) +
                      "INSERT INTO settings VALUES('snake', 'scores', 'big', zeroblob(3000000));");
        }
        if (kind == "settings keyed by INTEGER PRIMARY KEY DESC") {
            // Not the row id (SQLite's old quirk): a column of its own.
            std::string entries = entries_sql(300);
            for (std::size_t at = 0; (at = entries.find("settings VALUES(", at)) != std::string::npos;)
                entries.replace(at, 16, "settings(app, section, key, value) VALUES(");
            make_file("CREATE TABLE settings(id INTEGER PRIMARY KEY DESC, app, section, key, value)" + entries);
        }
        if (kind == "damaged, and the player may not write it") {
            make_file(std::string(table_sql).replace(std::string(table_sql).find("settings("), 9, "settings (") +
                      entries_sql(300));
#ifdef Q_OS_UNIX
            QCOMPARE(chmod(q(file()).toUtf8().constData(), 0400), 0);
#endif
        }
        if (kind == "generated columns that take long") {
            // Two rows, and columns made by a function call SQLite cannot
            // stop halfway: reading them would take a minute.
            make_file(
                "CREATE TABLE settings(app, section, key, v, value AS (instr(printf('%.*c', 1000000, 'x'), "
                "printf('%.*c', 500000, 'y'))) VIRTUAL); INSERT INTO settings(app, section, key, v) VALUES"
                "('snake', 'scores', 'alice', '99'), ('snake', 'level', 'alice', 'Hard')");
        }
        if (kind == "names with long runs of marks, damaged") {
            // The table a space off, so that it is carried over; every name
            // a run of combining marks.
            std::string sql = table_sql;
            sql.replace(sql.find("settings("), 9, "settings (");
            sql += entries_sql(300) + "BEGIN;";
            for (int i = 0; i < 6; ++i) {
                const std::string name = utf8(marks(4000 + i, 4000));
                sql += "INSERT INTO settings VALUES('snake', 'scores', '" + name + "', '" + std::to_string(i) + "');";
            }
            make_file(sql + "COMMIT;");
        }
        if (kind == "names with long runs of marks, an earlier version's store") {
            // Names kept as earlier versions kept them (user_version 0):
            // the first save moves each to its key of today.
            std::string sql = std::string(table_sql) + entries_sql(300) + "BEGIN;";
            for (int i = 0; i < 6; ++i) {
                const std::string name = utf8(marks(4000 + i, 4000).toCaseFolded());
                sql += "INSERT INTO settings VALUES('snake', 'scores', '" + name + "', '" + std::to_string(i) + "');";
            }
            make_file(sql + "COMMIT;");
        }
    }

    void plant_old_file(const QString& kind) {
        const QString old = QDir(folder()).filePath("snake.ini");
        const QByteArray entries = "[scores]\nbob=35\n[level]\nbob=Easy\n";
        if (kind == "old file a link to /proc") QVERIFY(QFile::link("/proc/self/pagemap", old));
        if (kind == "old file of 3 GB, sparse") {
            QFile f(old);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(3) << 30));
        }
        if (kind == "old file with CR line ends") put_file(old, QByteArray(entries).replace('\n', '\r'));
        if (kind == "old file in UTF-16") {
            const QString text = QString::fromUtf8(entries);
            QByteArray bytes("\xff\xfe");
            bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            put_file(old, bytes);
        }
        if (kind == "old file holding no score") put_file(old, "this is no score file\n");
        if (kind == "old file with its UTF-8 mark twice") put_file(old, "\xef\xbb\xbf\xef\xbb\xbf" + entries);
        if (kind == "old file with a value of 600 KB of commas") {
            // Read as a list and joined with ", ", over SQLite's longest row.
            put_file(old, "[scores]\nbig=" + QByteArray(600000, ',') + "\n" + entries);
        }
        if (kind == "old file of names with long runs of marks") {
            QByteArray bytes = "[scores]\n";
            for (int i = 0; i < 7; ++i)
                bytes += "x_" + hex_of(marks(8000 + i, 8000)).toLatin1() + "=" + QByteArray::number(i) + "\n";
            put_file(old, bytes + entries);
            QVERIFY(bytes.size() > 200000);
        }
    }

    // The store's place and its folder.
    void plant_in_place(const QString& kind) {
        if (kind == "store a folder") {
            QVERIFY(QFile::remove(q(file())));
            QVERIFY(QDir().mkpath(q(file()) + "/inside"));
        }
        if (kind == "store a link to nowhere") {
            QVERIFY(QFile::remove(q(file())));
            QVERIFY(QFile::link(dir_->filePath("nowhere/snake.db"), q(file())));
        }
        if (kind == "store a link to /proc") {
            QVERIFY(QFile::remove(q(file())));
            QVERIFY(QFile::link("/proc/self/status", q(file())));
        }
        if (kind == "store a second name of a file outside") {
            // An outside copy of the store, and the store's name made a
            // second name of it: a save would land outside.
            QVERIFY(QFile::copy(q(file()), outside_copy()));
            QVERIFY(QFile::remove(q(file())));
            std::error_code failed;
            std::filesystem::create_hard_link(outside_copy().toStdU16String(), q(file()).toStdU16String(), failed);
            QVERIFY2(!failed, failed.message().c_str());
        }
        if (kind == "folder a link to nowhere") {
            QVERIFY(QDir(folder()).removeRecursively());
            QVERIFY(QFile::link(dir_->filePath("nowhere"), folder()));
        }
#ifdef Q_OS_UNIX
        if (kind == "folder others may write to") QCOMPARE(chmod(folder().toUtf8().constData(), 0777), 0);
#endif
    }

    // What a replacement that died leaves: its new store half made, the
    // damaged store's second name; or a file someone else put at one of
    // those names.
    void plant_leftover(const QString& kind) {
        const QString made = QDir(folder()).filePath("snake-new.db"),
                      old = QDir(folder()).filePath("snake-replacing.db");
        if (kind.contains("half made")) {
            run_sql(made.toStdString(), std::string("PRAGMA application_id=") +
                                            std::to_string(unfinished_application_id) + "; " + table_sql);
        }
        if (kind.contains("a backup")) {
            // A finished store of the game's, which someone keeps there.
            QVERIFY(QFile::copy(q(file()), made));
            not_the_games_.push_back(file_bytes(made));
        }
        if (kind.contains("a text at the new store's journal")) {
            put_file(made + "-journal", someones_text);
            not_the_games_.push_back(someones_text);
        }
        if (kind.contains("empty")) put_file(made, "");
        if (kind.contains("second name")) {
            std::error_code failed;
            std::filesystem::create_hard_link(q(file()).toStdU16String(), old.toStdU16String(), failed);
            QVERIFY2(!failed, failed.message().c_str());
        }
        if (kind.contains("damaged file's only name")) {
            // The replacement had put the new store in place: the damaged
            // store has only this name left.
            QVERIFY(QFile::copy(q(file()), old));
        }
        if (kind.contains("someone's file")) {
            put_file(made, someones_text);
            not_the_games_.push_back(someones_text);
        }
    }

    // What the first call says (its notice, or its error with the notice
    // that came with it), and whether it failed.
    struct Said {
        QString text;
        bool failed = false;
    };
    static Said look_up(SqliteSettingsStore& store, const QString& name) {
        try {
            return {q(read_entry(store, name.toStdString()).notice.english()), false};
        } catch (const StoreError& e) {
            return {q(e.what()) + q(e.notice().english()), true};
        }
    }
    static Said save(SqliteSettingsStore& store, const QString& name) {
        try {
            return {q(save_entry(store, name.toStdString(), "7", "Easy").english()), false};
        } catch (const StoreError& e) {
            return {q(e.what()) + q(e.notice().english()), true};
        }
    }

    // Whether a file in the store's folder holds these bytes, under any name.
    bool in_folder(const QByteArray& bytes) const {
        QDirIterator it(folder(), QDir::Files | QDir::Hidden);
        while (it.hasNext())
            if (file_bytes(it.next()) == bytes) return true;
        return false;
    }

    // Every name under the test's folder, and what it is: a case that
    // plants nothing tests nothing.
    QMap<QString, QString> tree() const {
        QMap<QString, QString> all;
        QDirIterator it(dir_->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            all[info.filePath()] =
                QString("%1 %2 %3 %4")
                    .arg(info.size())
                    .arg(int(info.permissions()))
                    .arg(info.symLinkTarget())
                    .arg(QString::fromLatin1(
                        QCryptographicHash::hash(info.isFile() && !info.isSymLink() ? file_bytes(info.filePath()) : "",
                                                 QCryptographicHash::Sha1)
                            .toHex()));
        }
        return all;
    }

    // Everything outside the store's folder, with its bytes.
    QMap<QString, QByteArray> outside() const {
        QMap<QString, QByteArray> all;
        QDirIterator it(dir_->path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(folder())) continue;
            all[path] = QFileInfo(path).isFile() ? file_bytes(path) : QByteArray("(not a file)");
        }
        return all;
    }

    // After the call: alice as expected, saves land and nothing more is
    // said; every other player still there where the store kept them.
    static void check_store_goes_on(SqliteSettingsStore& store, bool alice, bool everyone) {
        const ScoreEntry found = read_entry(store, "ALICE");
        QCOMPARE(found.score, alice ? std::string("99") : std::string());
        QCOMPARE(found.level, alice ? std::string("Hard") : std::string());
        const std::string said = save_entry(store, "bob", "7", "Easy").english();
        QVERIFY2(said.empty(), said.c_str());
        QCOMPARE(read_entry(store, "Bob").score, std::string("7"));
        for (int i = 0; everyone && i < 300; i += 7)
            QCOMPARE(read_entry(store, "player " + std::to_string(i)).level, std::string("Easy"));
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        not_the_games_.clear();
        put_file(victim(), "the player's own work");
    }

    void aHostileFileCannotHurtThePlayer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");    // looked up (or saved, "save:NAME") first
        QTest::addColumn<QString>("told");    // in the notice or the error of that call
        QTest::addColumn<bool>("refused");    // that call fails
        QTest::addColumn<bool>("alice");      // alice is found afterwards
        QTest::addColumn<bool>("everyone");   // and every other player the store held
        QTest::addColumn<bool>("posix");      // made with links, pipes, sockets or modes

        const QString put_aside = "beside the score file was not written by this game (";
        // Journals beside a sound store.
        QTest::newRow("journal naming a file")
            << "journal naming a file"
            << "alice" << put_aside + "it names another file for deletion)" << false << true << true << false;
        QTest::newRow("journal cutting the file short")
            << "journal cutting the file short"
            << "alice" << put_aside + "it would cut the file short)" << false << true << true << false;
        QTest::newRow("journal whose first page makes the file one page long")
            << "journal whose first page makes the file one page long"
            << "alice" << put_aside + "it would cut the file short)" << false << true << true << false;
        QTest::newRow("journal whose first page makes settings a view")
            << "journal whose first page makes settings a view"
            << "alice" << put_aside + "it would turn the score table into something else)" << false << true << true
            << false;
        QTest::newRow("journal whose first page keeps the text as UTF-16")
            << "journal whose first page keeps the text as UTF-16"
            << "alice" << put_aside + "it would have the text encoded as UTF-16)" << false << true << true << false;
        QTest::newRow("journal whose first page switches to a write-ahead log")
            << "journal whose first page switches to a write-ahead log"
            << "alice" << put_aside + "it would switch the file to a write-ahead log)" << false << true << true
            << false;
        QTest::newRow("journal whose first page gives 2^28 pages")
            << "journal whose first page gives 2^28 pages"
            << "alice" << put_aside + "it would make the file longer than it is)" << false << true << true << false;
        QTest::newRow("journal whose first page keeps the counter, two pages long")
            << "journal whose first page keeps the file's change counter and makes it two pages long"
            << "alice" << put_aside + "it is not a journal of this file)" << false << true << true << false;
        QTest::newRow("journal whose first page keeps the counter, its second page emptied")
            << "journal whose first page keeps the file's change counter, and its second page is emptied"
            << "alice" << put_aside + "it is not a journal of this file)" << false << true << true << false;
        QTest::newRow("journal a second name")
            << "journal a second name"
            << "alice" << put_aside + "it is a second name of another file)" << false << true << true << false;
        QTest::newRow("journal a folder") << "journal a folder"
                                          << "alice" << put_aside + "it is a folder)" << false << true << true << false;
        QTest::newRow("journal a link") << "journal a link"
                                        << "alice" << put_aside + "it is a link to " << false << true << true << true;
        QTest::newRow("journal a link to nowhere")
            << "journal a link to nowhere"
            << "alice" << put_aside + "it is a link to DIR/nowhere/x)" << false << true << true << true;
        QTest::newRow("journal a named pipe")
            << "journal a named pipe"
            << "alice" << put_aside + "it is a named pipe)" << false << true << true << true;
        QTest::newRow("journal a socket") << "journal a socket"
                                          << "alice" << put_aside + "it is a socket)" << false << true << true << true;
        QTest::newRow("write-ahead log beside")
            << "log beside"
            << "alice"
            << "snake.db-wal " + put_aside + "a write-ahead log)" << false << true << true << false;
        QTest::newRow("write-ahead log a named pipe")
            << "log a named pipe"
            << "alice"
            << "snake.db-wal " + put_aside + "it is a named pipe)" << false << true << true << true;
        QTest::newRow("write-ahead log a link to nowhere")
            << "log a link to nowhere"
            << "alice"
            << "snake.db-wal " + put_aside + "it is a link to DIR/nowhere/x)" << false << true << true << true;
        QTest::newRow("write-ahead log's index a folder")
            << "log index a folder"
            << "alice"
            << "snake.db-shm " + put_aside + "it is a folder)" << false << true << true << false;

        // The store itself.
        QTest::newRow("settings an endless view")
            << "settings an endless view"
            << "alice"
            << "no score could be read from it" << false << false << false << false;
        QTest::newRow("text kept as UTF-16")
            << "text kept as UTF-16"
            << "alice"
            << "(its text is not encoded as UTF-8). Every score in it could be read: 301 scores were carried over"
            << false << true << true << false;
        QTest::newRow("settings beside 100,000 views")
            << "settings beside 100,000 views"
            << "alice"
            << "(it holds no score table). Every score in it could be read: 301 scores were carried over" << false
            << true << true << false;
        QTest::newRow("page count in the header changed")
            << "page count in the header changed"
            << "alice"
            << "(its header does not match its length). Every score in it could be read: 301 scores were carried"
            << false << true << true << false;
        QTest::newRow("table written with one more space")
            << "table written with one more space"
            << "alice"
            << "(it holds no score table). Every score in it could be read: 301 scores were carried" << false << true
            << true << false;
        QTest::newRow("a value over a megabyte")
            << "a value over a megabyte"
            << "big"
            << "(it holds a value far larger than any score)" << false << true << true << false;
        QTest::newRow("settings keyed by INTEGER PRIMARY KEY DESC")
            << "settings keyed by INTEGER PRIMARY KEY DESC"
            << "alice"
            << "(it holds no score table). Every score in it could be read: 301 scores were carried" << false << true
            << true << false;
        QTest::newRow("damaged, and the player may not write it")
            << "damaged, and the player may not write it"
            << "alice"
            << "and it could not be replaced: The score file " << true << false << false << true;
        QTest::newRow("generated columns that take long")
            << "generated columns that take long"
            << "alice"
            << "(it holds no score table), and no score could be read from it" << false << false << false << false;
        QTest::newRow("names with long runs of marks, damaged")
            << "names with long runs of marks, damaged"
            << "alice"
            << "Every score in it could be read: 307 scores were carried" << false << true << true << false;
        QTest::newRow("names with long runs of marks, an earlier version's store")
            << "names with long runs of marks, an earlier version's store"
            << "save:eve"
            << "" << false << true << true << false;
        QTest::newRow("store a folder") << "store a folder"
                                        << "alice"
                                        << "is a folder, not a file, so the game does not open it." << true << false
                                        << false << false;
        QTest::newRow("store a second name of a file outside")
            << "store a second name of a file outside"
            << "save:alice"
            << "could not be opened: " << true << false << false << false;
        QTest::newRow("store a link to nowhere")
            << "store a link to nowhere"
            << "save:alice"
            << "is a link to DIR/nowhere/snake.db; the game opens no link in its folder" << true << false << false
            << true;
        QTest::newRow("store a link to /proc")
            << "store a link to /proc"
            << "alice"
            << "is a link to /proc/self/status; the game opens no link in its folder" << true << false << false << true;

        // The older INI file.
        QTest::newRow("old file a link to /proc") << "old file a link to /proc"
                                                  << "alice"
                                                  << "" << false << true << true << true;
        QTest::newRow("old file of 3 GB, sparse")
            << "old file of 3 GB, sparse"
            << "alice"
            << "is far larger than any that version wrote, so it was not read. It was put aside as:" << false << true
            << true << false;
        QTest::newRow("old file with CR line ends") << "old file with CR line ends"
                                                    << "bob"
                                                    << "" << false << true << true << false;
        QTest::newRow("old file in UTF-16") << "old file in UTF-16"
                                            << "bob"
                                            << "" << false << true << true << false;
        QTest::newRow("old file holding no score")
            << "old file holding no score"
            << "alice"
            << "could not be read (it holds no score in the form that version wrote). It was put aside as:" << false
            << true << true << false;
        QTest::newRow("old file with its UTF-8 mark twice") << "old file with its UTF-8 mark twice"
                                                            << "bob"
                                                            << "" << false << true << true << false;
        QTest::newRow("old file with a value of 600 KB of commas") << "old file with a value of 600 KB of commas"
                                                                   << "bob"
                                                                   << "" << false << true << true << false;
        QTest::newRow("old file of names with long runs of marks, 240 KB")
            << "old file of names with long runs of marks"
            << "bob"
            << "" << false << true << true << false;

        // Names.
        QTest::newRow("a name of 8,000 and 8,000 combining marks") << "sound"
                                                                   << "marks:8000"
                                                                   << "" << false << true << true << false;
        QTest::newRow("a name of 32,767 characters, the name box's most") << "sound"
                                                                          << "save:marks:16383"
                                                                          << "" << false << true << true << false;
        QTest::newRow("a name of 32,767 omegas with three marks each") << "sound"
                                                                       << "save:omega:32767"
                                                                       << "" << false << true << true << false;
        QTest::newRow("a name over that")
            << "sound"
            << "save:marks:16384"
            << "The name is too long to be stored: a name may have at most 32767 characters." << true << true << true
            << false;

        // What a replacement that died left behind.
        QTest::newRow("left: new store half made, damaged store's second name") << "left half made, second name"
                                                                                << "save:eve"
                                                                                << "" << false << true << true << false;
        QTest::newRow("left: new store empty") << "left empty"
                                               << "save:eve"
                                               << "" << false << true << true << false;
        QTest::newRow("left: the damaged file's only name")
            << "left damaged file's only name"
            << "save:eve"
            << "A score file left behind by a repair that did not finish was put aside as:" << false << true << true
            << false;
        QTest::newRow("left: someone's file at the new store's name")
            << "left someone's file"
            << "save:eve"
            << "A score file left behind by a repair that did not finish was put aside as:" << false << true << true
            << false;

        QTest::newRow("left: a backup of the store at the new store's name")
            << "left a backup"
            << "save:eve"
            << "A score file left behind by a repair that did not finish was put aside as:" << false << true << true
            << false;
        QTest::newRow("left: a text at the new store's journal's name") << "left a text at the new store's journal"
                                                                        << "save:eve"
                                                                        << "" << false << true << true << false;

        // The folder.
        QTest::newRow("folder a link to nowhere")
            << "folder a link to nowhere"
            << "save:alice"
            << "could not be made: it is a link to DIR/nowhere, which does not exist." << true << false << false
            << true;
        QTest::newRow("folder others may write to")
            << "folder others may write to"
            << "alice"
            << "everyone can change what is in that folder" << true << false << false << true;
    }
    void aHostileFileCannotHurtThePlayer() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, told);
        QFETCH(bool, refused);
        QFETCH(bool, alice);
        QFETCH(bool, everyone);
        QFETCH(bool, posix);
#ifdef Q_OS_WIN
        // A player's account on Windows may not make symbolic links, and
        // there are no named pipes, sockets or modes of the POSIX kind.
        if (posix) QSKIP("made with links, pipes, sockets or modes: the POSIX systems' own");
#else
        Q_UNUSED(posix);
#endif
#ifdef Q_OS_UNIX
        if (kind.contains("may not write") && geteuid() == 0) QSKIP("root may write any file");
#endif
        make_store();
        const QMap<QString, QString> unplanted = tree();
        plant(kind);
        if (kind != "sound") QVERIFY2(tree() != unplanted, "the case plants nothing");
        told.replace("DIR", dir_->path());
        const QMap<QString, QByteArray> before = outside();
        const QByteArray store_before = file_bytes(q(file()));

        SqliteSettingsStore store(folder(), limits_for(kind));
        const bool saving = name.startsWith("save:");
        name.remove("save:");
        if (name.startsWith("marks:")) {
            const int n = name.mid(6).toInt();
            name = marks(n, n);
        }
        // Each one a letter of four code points once decomposed, composed
        // again after folding: Qt's forms work in place, in square time.
        if (name.startsWith("omega:")) name = QString(name.mid(6).toInt(), QChar(0x1faf));
        // How long each case takes is measured by bench/store_hostile.py,
        // against the store's bound of 2 s; here, what it does.
        const Said said = saving ? save(store, name) : look_up(store, name);
        QVERIFY2(said.failed == refused, qPrintable(said.text));
        if (told.isEmpty()) QVERIFY2(said.text.isEmpty(), qPrintable(said.text));
        else QVERIFY2(said.text.contains(told), qPrintable(said.text + " / " + told));
        QCOMPARE(outside(), before);
        QVERIFY(!QFileInfo::exists(dir_->filePath("nowhere")));
        if (kind.startsWith("journal") && !refused) QCOMPARE(file_bytes(q(file())), store_before);   // as it was
        if (saving && !refused) QCOMPARE(read_entry(store, name.toStdString()).score, std::string("7"));
        if (kind.startsWith("old file") && name == "bob") {
            const ScoreEntry bob = read_entry(store, "bob");
            QCOMPARE(q(bob.score + " " + bob.level), QString("35 Easy"));
        }
        if (!refused || kind == "sound") check_store_goes_on(store, alice, everyone);
        // An older file is carried over or left, never taken for damage.
        if (kind.startsWith("old file")) QVERIFY(QDir(folder()).entryList({"snake-damaged-*"}, QDir::Files).isEmpty());
        if (kind.startsWith("left")) {
            QVERIFY(!QFileInfo::exists(QDir(folder()).filePath("snake-new.db")));
            QVERIFY(!QFileInfo::exists(QDir(folder()).filePath("snake-replacing.db")));
            // What the game did not make is still in the folder, whole.
            for (const QByteArray& theirs : not_the_games_) QVERIFY(in_folder(theirs));
        }
    }

    // A damaged store too large to read in the time a call has: what the
    // new store holds is whole entries, each score with its level and
    // each level with its score, never half of one.
    void aSalvageStoppedByTimeCarriesEntriesWhole() {
        std::string sql = table_sql;
        sql.replace(sql.find("settings("), 9, "settings (");
        make_file(sql +
                  "; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 399999) "
                  "INSERT INTO settings SELECT 'snake', s, 'player ' || i, CASE s WHEN 'level' THEN 'Easy' ELSE i END "
                  "FROM n, (SELECT 'scores' AS s UNION ALL SELECT 'level');");
        SqliteSettingsStore store(folder(), StoreLimits{});   // the real bound: some of 400,000 entries, never all
        const Said said = look_up(store, "player 1");
        QVERIFY2(said.text.contains("could not be read in the time"), qPrintable(said.text));
        const char* alone =
            "SELECT count(*) FROM settings AS s WHERE NOT EXISTS (SELECT 1 FROM settings AS t WHERE t.app = s.app "
            "AND t.key = s.key AND t.section = CASE s.section WHEN 'level' THEN 'scores' ELSE 'level' END)";
        QVERIFY(sql_number(file(), "SELECT count(*) FROM settings") > 0);
        QCOMPARE(sql_number(file(), alone), 0);
    }

    // An earlier version's store holding one name twice, composed ("josé")
    // and decomposed ("jose" and a combining acute): both have today's one
    // key. The keys move; the first answers, and neither row is lost.
    void anEarlierStoreHoldingOneNameTwoWays() {
        QVERIFY(QDir().mkpath(folder()));
        const std::string composed = "jos\xc3\xa9", decomposed = "jose\xcc\x81";
        run_sql(file(), std::string(table_sql) + "; PRAGMA user_version=0; INSERT INTO settings VALUES('snake', " +
                            "'scores', '" + composed + "', '5'), ('snake', 'scores', '" + decomposed + "', '8');");
        SqliteSettingsStore store(folder(), limits_for("roomy"));
        QVERIFY(save_entry(store, "alice", "1", "Easy").empty());   // the keys move
        QCOMPARE(sql_number(file(), "PRAGMA user_version"), 1);
        QCOMPARE(sql_number(file(), "SELECT count(*) FROM settings WHERE section = 'scores' AND key LIKE 'jos%'"), 2);
        const std::string found = read_entry(store, "JOSÉ").score;
        QVERIFY2(found == "5" || found == "8", found.c_str());
    }

    // An earlier version's store whose names take longer to move to their
    // keys of today than a save may take: each save moves what it can, and
    // is reported as it is, written or not (never written and reported
    // failed, nor the reverse); the keys move over the saves that follow.
    void anEarlierStoreTooLargeToMoveAtOnce() {
        QVERIFY(QDir().mkpath(folder()));
        std::string sql = std::string(table_sql) + "; PRAGMA user_version=0; BEGIN;" +
                          "INSERT INTO settings VALUES('snake', 'scores', 'straße7', '7');"
                          "INSERT INTO settings VALUES('snake', 'scores', 'alice', '99');";
        for (int i = 0; i < 30000; ++i) {
            const std::string n = std::to_string(i);
            sql += "INSERT INTO settings VALUES('snake', 'scores', 'émile " + n + "', '" + n + "');";
        }
        run_sql(file(), sql + "COMMIT;");
        StoreLimits tight;
        tight.call_time = std::chrono::milliseconds(450);   // the keys move by 150 ms into each call
        SqliteSettingsStore store(folder(), tight);
        int saved = 0;
        for (int i = 0; i < 40; ++i) {
            const std::string name = "saver " + std::to_string(i);
            bool reported = true;
            try {
                (void)save_entry(store, name, "1", "Easy");
            } catch (const StoreError&) {
                reported = false;
            }
            // Looked at directly: a look-up of the store would move the keys.
            const std::string rows = "SELECT count(*) FROM settings WHERE key = '" + name + "'";
            QCOMPARE(sql_number(file(), rows.c_str()), reported ? 2 : 0);
            saved += reported;
        }
        qInfo("%d of 40 saves within 450 ms", saved);
        SqliteSettingsStore roomy(folder(), limits_for("roomy"));
        QVERIFY(save_entry(roomy, "last", "2", "Easy").empty());
        QCOMPARE(read_entry(roomy, "STRASSE7").score, std::string("7"));
        QCOMPARE(read_entry(roomy, "EMILE 29999").score, std::string());   // an accent is no case
        QCOMPARE(read_entry(roomy, "ÉMILE 29999").score, std::string("29999"));
        QCOMPARE(sql_number(file(), "PRAGMA user_version"), 1);
    }
};

QTEST_GUILESS_MAIN(HostileFilesTest)
#include "store_hostile_files.moc"
