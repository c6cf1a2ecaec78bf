// The score store against files that someone put in the score folder to
// harm the player: whatever they hold, a look-up or a save comes back, no
// file outside the folder is deleted or written, the player's entries are
// still found, and the message names the file to blame.
#include <filesystem>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

#include "scores/score_table.h"
#include "store/sqlite_settings_store.h"
#include "store/store_schema.h"
#include "support/test_files.h"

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

void append_be32(QByteArray& b, quint32 v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.append(char((v >> shift) & 0xff));
}

const QByteArray journal_magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

// A rollback journal's header, padded to its 512-byte sector.
QByteArray journal_header(quint32 records, quint32 initial_pages) {
    QByteArray j = journal_magic;
    append_be32(j, records);
    append_be32(j, 12345);   // checksum nonce
    append_be32(j, initial_pages);
    append_be32(j, 512);
    append_be32(j, 4096);
    return j.leftJustified(512, '\0');
}

// The record that makes SQLite delete `victim` after rolling the journal back.
QByteArray naming(const QByteArray& victim) {
    QByteArray r;
    append_be32(r, 0x40000000 / 4096 + 1);
    r += victim;
    append_be32(r, quint32(victim.size()));
    quint32 sum = 0;
    for (const char ch : victim) sum += static_cast<unsigned char>(ch);
    append_be32(r, sum);
    return r + journal_magic;
}

}   // namespace

class HostileFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString folder() const { return dir_->filePath("store"); }
    QString victim() const { return dir_->filePath("thesis.odt"); }
    std::string file() const { return QDir(folder()).filePath("snake.db").toStdString(); }
    int pages() const { return int(QFileInfo(q(file())).size() / 4096); }

    // A store of alice and 300 other players, as the game writes it.
    void make_store() {
        SqliteSettingsStore store(folder());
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
        put_file(victim(), "the player's own work");
        if (kind.startsWith("journal") || kind.startsWith("write-ahead")) plant_beside(kind);
        else if (kind.startsWith("old file")) plant_old_file(kind);
        else if (kind.startsWith("store a link")) plant_link(kind);
        else plant_store(kind);
    }

    // A journal or a log beside the store.
    void plant_beside(const QString& kind) {
        const QByteArray v = QFile::encodeName(victim());
        const QString journal = q(file()) + "-journal";
        if (kind == "journal naming a file") put_file(journal, journal_header(0, quint32(pages())) + naming(v));
        if (kind == "journal cutting the file short") put_file(journal, journal_header(0, 1));
        if (kind == "journal as a link") QVERIFY(QFile::link(victim(), journal));
        if (kind == "journal as a second name") {
            std::error_code failed;
            std::filesystem::create_hard_link(victim().toStdU16String(), journal.toStdU16String(), failed);
            QVERIFY2(!failed, failed.message().c_str());
        }
        if (kind == "write-ahead log beside") put_file(q(file()) + "-wal", QByteArray(4096, 'w'));
    }

    // The store file itself, made or changed by hand.
    void plant_store(const QString& kind) {
        if (kind == "store a folder") {
            QVERIFY(QFile::remove(q(file())));
            QVERIFY(QDir().mkpath(q(file()) + "/inside"));
        }
        if (kind == "settings an endless view") {
            make_file(
                "CREATE VIEW settings(app, section, key, value) AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                "SELECT i + 1 FROM n) SELECT 'snake', 'scores', 'p' || i, i FROM n");
        }
        if (kind == "text kept as UTF-16") make_file("PRAGMA encoding='UTF-16le'; " + std::string(table_sql) + entries_sql(300));
        if (kind == "page count in the header changed") {
            QByteArray bytes = file_bytes(q(file()));
            bytes[28] = bytes[29] = bytes[30] = 0;
            bytes[31] = 3;
            put_file(q(file()), bytes);
        }
        if (kind == "table written with one more space") {
            std::string sql = table_sql;
            sql.replace(sql.find("settings("), 9, "settings (");
            make_file(sql + entries_sql(300));
        }
        if (kind == "a value over a megabyte") {
            make_file(std::string(table_sql) + entries_sql(300) +
                      "INSERT INTO settings VALUES('snake', 'scores', 'big', zeroblob(3000000));");
        }
    }

    void plant_old_file(const QString& kind) {
        const QString old = QDir(folder()).filePath("snake.ini");
        if (kind == "old file a link to /proc") QVERIFY(QFile::link("/proc/self/pagemap", old));
        if (kind == "old file of 3 GB, sparse") {
            QFile f(old);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(3) << 30));
        }
    }

    void plant_link(const QString& kind) {
        QVERIFY(QFile::remove(q(file())));
        if (kind == "store a link to nowhere") QVERIFY(QFile::link(dir_->filePath("nowhere/snake.db"), q(file())));
        if (kind == "store a link to /proc") QVERIFY(QFile::link("/proc/self/status", q(file())));
    }

    // What the first look-up says (its notice, or its error with the notice
    // that came with it), and whether it failed.
    struct Said {
        QString text;
        bool failed = false;
    };
    static Said look_up(SqliteSettingsStore& store, const QString& name) {
        try {
            return {q(read_entry(store, name.toStdString()).notice), false};
        } catch (const StoreError& e) {
            return {q(e.what()) + q(e.notice()), true};
        }
    }

    // After the look-up: alice as expected, saves land and nothing more is
    // said; where every score was carried, the other players are there too.
    static void check_store_goes_on(SqliteSettingsStore& store, bool alice, bool everyone) {
        const ScoreEntry found = read_entry(store, "ALICE");
        QCOMPARE(found.score, alice ? std::string("99") : std::string());
        QCOMPARE(found.level, alice ? std::string("Hard") : std::string());
        QVERIFY(save_entry(store, "bob", "7", "Easy").empty());
        QCOMPARE(read_entry(store, "Bob").score, std::string("7"));
        for (int i = 0; everyone && i < 300; i += 7)
            QCOMPARE(read_entry(store, "player " + std::to_string(i)).level, std::string("Easy"));
    }

private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    void aHostileFileCannotHurtThePlayer_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");   // looked up first
        QTest::addColumn<QString>("told");   // in the notice or the error of that look-up
        QTest::addColumn<bool>("refused");   // the store is refused: the look-up fails
        QTest::addColumn<bool>("alice");     // alice is found afterwards
        QTest::newRow("journal naming a file") << "journal naming a file"
                                               << "alice"
                                               << "snake.db-journal beside the score file was not written by "
                                                  "this game (it names another file for deletion)"
                                               << false << true;
        QTest::newRow("journal cutting the file short") << "journal cutting the file short"
                                                        << "alice"
                                                        << "snake.db-journal beside the score file was not written "
                                                           "by this game (it would cut the file short)"
                                                        << false << true;
        QTest::newRow("journal as a link") << "journal as a link"
                                           << "alice"
                                           << "snake.db-journal beside the score file was not written by this game "
                                              "(it is a link to "
                                           << false << true;
        QTest::newRow("journal as a second name") << "journal as a second name"
                                                  << "alice"
                                                  << "(it is a second name of another file)" << false << true;
        QTest::newRow("write-ahead log beside") << "write-ahead log beside"
                                                << "alice"
                                                << "snake.db-wal beside the score file was not written by this game "
                                                   "(a write-ahead log)"
                                                << false << true;
        QTest::newRow("settings an endless view") << "settings an endless view"
                                                  << "alice"
                                                  << "no score could be read from it" << false << false;
        QTest::newRow("text kept as UTF-16") << "text kept as UTF-16"
                                             << "alice"
                                             << "(its text is not kept as UTF-8). Every score in it could be "
                                                "read: 301 scores were carried over"
                                             << false << true;
        QTest::newRow("page count in the header changed")
            << "page count in the header changed"
            << "alice"
            << "(its header does not match its length). Every score in it could be read: 301 scores were carried"
            << false << true;
        QTest::newRow("table written with one more space")
            << "table written with one more space"
            << "alice"
            << "(it holds no score table). Every score in it could be read: 301 scores were carried" << false << true;
        QTest::newRow("a value over a megabyte") << "a value over a megabyte"
                                                 << "big"
                                                 << "(it holds a value far larger than any score)" << false << true;
        QTest::newRow("old file a link to /proc") << "old file a link to /proc"
                                                  << "alice"
                                                  << "" << false << true;
        QTest::newRow("old file of 3 GB, sparse")
            << "old file of 3 GB, sparse"
            << "alice"
            << "is far larger than any that version wrote, so it was not read." << false << true;
        QTest::newRow("store a folder") << "store a folder"
                                        << "alice"
                                        << "is a folder, not a file, so the game does not open it." << true << false;
        QTest::newRow("store a link to nowhere")
            << "store a link to nowhere"
            << "alice"
            << "is a link to DIR/nowhere/snake.db; the game opens no link in its folder, so it leaves it as it is." << true
            << false;
        QTest::newRow("store a link to /proc")
            << "store a link to /proc"
            << "alice"
            << "is a link to /proc/self/status; the game opens no link in its folder" << true << false;
    }
    void aHostileFileCannotHurtThePlayer() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, told);
        QFETCH(bool, refused);
        QFETCH(bool, alice);
#ifdef Q_OS_WIN
        // Qt makes shortcuts (.lnk files), not links, on Windows, where a
        // player's account may not make symbolic links, and there is no
        // /proc: these cases are the POSIX systems' own.
        if (kind.contains("link")) QSKIP("links and /proc are POSIX-only here");
#endif
        make_store();
        plant(kind);
        told.replace("DIR", dir_->path());

        SqliteSettingsStore store(folder());
        const Said said = look_up(store, name);
        QCOMPARE(said.failed, refused);
        QVERIFY2(said.text.contains(told), qPrintable(said.text + " / " + told));
        QCOMPARE(file_bytes(victim()), QByteArray("the player's own work"));
        QVERIFY(!QFileInfo::exists(dir_->filePath("nowhere")));
        if (!refused) check_store_goes_on(store, alice, said.text.contains("Every score in it could be read"));
    }
};

QTEST_GUILESS_MAIN(HostileFilesTest)
#include "store_hostile_files.moc"
