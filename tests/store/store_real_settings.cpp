// The score table on the real per-user store (an SQLite database file),
// always in temporary folders: names, letter case, exact values, damaged and
// odd files, the older INI file, stores that cannot be written, and other
// processes that save at the same time or are killed in the middle of a save.
// POSIX-only for now (left out of the Windows build): its children are forked
// and killed by signal, and its odd files are named pipes, symbolic links,
// permission bits and files under /proc and /sys, which need a Windows form of
// their own; the Windows store runs store_hostile_files and store_file_kinds.
#include <csignal>
#include <grp.h>
#include <map>
#include <poll.h>
#include <pwd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <random>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/more_games_link.h"
#include "scores/score_table.h"
#include "store/sqlite_settings_store.h"
#include "support/fakes.h"
#include "support/store_children.h"
#include "support/test_files.h"

namespace {

ino_t inode(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The text of the StoreError a call throws, or empty text if it throws none.
template <typename F>
QString store_error(F&& call) {
    try {
        call();
    } catch (const StoreError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// What the call gives back when run as the user nobody, in a child process:
// root may write any file whatever its mode says. The child ends whatever
// happens in it (it must never go on as a copy of this test), and a child
// that does not answer within a minute is killed.
template <typename F>
QByteArray as_nobody(F&& call) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return "no user nobody";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(2);
        try {
            const QByteArray said = call();
            _exit(write(out[1], said.constData(), size_t(said.size())) == said.size() ? 0 : 1);
        } catch (...) {
            _exit(3);
        }
    }
    close(out[1]);
    QByteArray said;
    char buffer[512];
    pollfd ready{out[0], POLLIN, 0};
    bool ended = false;   // the child closed its end: it has finished
    while (!ended && poll(&ready, 1, 60000) > 0) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0) said.append(buffer, n);
        ended = n <= 0;
    }
    close(out[0]);
    int status = 0;
    if (!ended) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    if (!ended) return "child did not answer";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "child failed";
}

// Lends the files to the user nobody, who runs as_nobody()'s calls, for as
// long as it lives: the score folder must be the player's own. (Run as an
// ordinary user, the files are that user's already.)
class LentToNobody {
public:
    explicit LentToNobody(std::vector<QString> paths) : paths_(std::move(paths)) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || geteuid() != 0) paths_.clear();
        for (const QString& p : paths_) chown(p.toUtf8().constData(), nobody->pw_uid, nobody->pw_gid);
    }
    ~LentToNobody() {
        for (const QString& p : paths_) chown(p.toUtf8().constData(), geteuid(), getegid());
    }
    LentToNobody(const LentToNobody&) = delete;
    LentToNobody& operator=(const LentToNobody&) = delete;

private:
    std::vector<QString> paths_;
};

}   // namespace

class RealStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString folder() { return QDir(dir_->path()).filePath("store"); }
    std::unique_ptr<QTemporaryDir> dir_;

    // alice and 30 other players in a store that is not ours any more: a
    // trigger beside its table.
    std::string damaged_store_with_alice() {
        {
            SqliteSettingsStore store(folder());
            std::vector<SettingWrite> all{{"Snake", "Scores", "alice", "99"}, {"Snake", "level", "alice", "Hard"}};
            for (int i = 0; i < 30; ++i) all.push_back({"Snake", "Scores", "player " + std::to_string(i), "1"});
            if (!store.write(all).empty()) return {};
        }
        const std::string file = QDir(folder()).filePath("snake.db").toStdString();
        run_sql(file, "CREATE TRIGGER t AFTER INSERT ON settings BEGIN DELETE FROM settings; END");
        return file;
    }

private slots:
    void initTestCase() {
        // Even a store made without a folder must stay out of the real home.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
    }
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    void anEmptyStoreHasNoEntries() {
        SqliteSettingsStore store(folder());
        const ScoreEntry e = read_entry(store, "Bob");
        QVERIFY(e.score.empty() && e.level.empty());
        QVERIFY(!QFileInfo::exists(folder()));   // reading creates nothing
        QVERIFY(e.notice.empty());
    }

    // The XDG rules: an XDG_CONFIG_HOME that is not an absolute path is ignored.
    void theDefaultPlaceIsThePerUserConfigFolder_data() {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("folder");
        QTest::newRow("absolute") << "HOME/elsewhere"
                                  << "HOME/elsewhere/snake-game";
        QTest::newRow("relative") << "relative/config"
                                  << "HOME/.config/snake-game";
        QTest::newRow("empty") << ""
                               << "HOME/.config/snake-game";
    }
    void theDefaultPlaceIsThePerUserConfigFolder() {
        QFETCH(QString, config);
        QFETCH(QString, folder);
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.replace("HOME", home_.path()).toUtf8());
        SqliteSettingsStore store;
        qputenv("XDG_CONFIG_HOME", before);
        QCOMPARE(q(store.database_file()), folder.replace("HOME", home_.path()) + "/snake.db");
    }

    // The page of "Play More Games" can be set by hand in the same store.
    void theOwnPageIsReadFromAHandWrittenSetting() {
        SqliteSettingsStore store(folder());
        QCOMPARE(more_games_page(store, "https://example.org/designed").url,
                 std::string("https://example.org/designed"));
        QVERIFY(save_entry(store, "Bob", "1", "Easy").empty());   // the store is made by the game
        run_sql(store.database_file(),
                "INSERT OR REPLACE INTO settings VALUES('snake', 'links', 'moregames', 'https://example.org/more')");
        QCOMPARE(more_games_page(store, "https://example.org/designed").url, std::string("https://example.org/more"));
    }

    void aLaterSaveReplacesBothValues() {
        SqliteSettingsStore store(folder());
        QVERIFY(save_entry(store, "Bob", "35", "Medium").empty());
        QVERIFY(save_entry(store, "Bob", "12", "Hard").empty());
        const ScoreEntry e = read_entry(store, "Bob");
        QCOMPARE(e.score, std::string("12"));
        QCOMPARE(e.level, std::string("Hard"));
    }

    void namesMatchWithoutRegardToLetterCase_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("small letters") << "Bob Miller"
                                       << "bob miller" << true;
        QTest::newRow("capitals") << "Bob Miller"
                                  << "BOB MILLER" << true;
        QTest::newRow("umlaut, capitals saved") << "ÄRGER"
                                                << "ärger" << true;
        QTest::newRow("umlaut, small saved") << "ärger"
                                             << "ÄRGER" << true;
        QTest::newRow("greek with final sigma") << "ΣΊΣΥΦΟΣ"
                                                << "σίσυφος" << true;
        QTest::newRow("cyrillic") << "Жук"
                                  << "жУК" << true;
        QTest::newRow("accent typed as one character, saved as two") << "Cafe\u0301"
                                                                     << "CAFÉ" << true;
        QTest::newRow("accent typed as two characters, saved as one") << "café"
                                                                      << "CAFE\u0301" << true;
        QTest::newRow("sharp s as SS") << "Straße"
                                       << "STRASSE" << true;
        QTest::newRow("capital sharp s") << "STRAẞE"
                                         << "strasse" << true;
        QTest::newRow("ligature") << "ﬁsh"
                                  << "FISH" << true;
        QTest::newRow("dotted capital I") << "İstanbul"
                                          << "i\u0307stanbul" << true;
        QTest::newRow("not the same letters") << "Straße"
                                              << "STRASE" << false;
        QTest::newRow("trailing space added") << "Bob"
                                              << "Bob " << false;
        QTest::newRow("leading space added") << "Bob"
                                             << " Bob" << false;
        QTest::newRow("trailing space missing") << "Bob "
                                                << "Bob" << false;
        QTest::newRow("a prefix") << "Bobby"
                                  << "Bob" << false;
        QTest::newRow("other letters") << "Anna"
                                       << "Anne" << false;
    }
    void namesMatchWithoutRegardToLetterCase() {
        QFETCH(QString, saved);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        SqliteSettingsStore store(folder());
        QVERIFY(save_entry(store, saved.toStdString(), "35", "Medium").empty());
        const ScoreEntry e = read_entry(store, typed.toStdString());
        QCOMPARE(e.score, found ? std::string("35") : std::string());
        QCOMPARE(e.level, found ? std::string("Medium") : std::string());
    }

    void entriesAreIndependent() {
        SqliteSettingsStore store(folder());
        QVERIFY(save_entry(store, "Ann", "10", "Easy").empty());
        QVERIFY(save_entry(store, "Bob", "20", "Medium").empty());
        QVERIFY(save_entry(store, "Cid", "30", "Hard").empty());
        QVERIFY(save_entry(store, "Bob", "5", "Easy").empty());
        QCOMPARE(read_entry(store, "Ann").score, std::string("10"));
        QCOMPARE(read_entry(store, "Ann").level, std::string("Easy"));
        QCOMPARE(read_entry(store, "Cid").score, std::string("30"));
        QCOMPARE(read_entry(store, "Cid").level, std::string("Hard"));
        QCOMPARE(read_entry(store, "Bob").score, std::string("5"));
    }

    void anEntryIsReadByTheNextRun() {
        {
            SqliteSettingsStore store(folder());
            QVERIFY(save_entry(store, "Zoë", "35", "Medium").empty());
        }
        Child reader({"read", folder(), hex("ZOË")});
        const QStringList out = reader.finish();
        QCOMPARE(out.size(), 1);
        const ScoreEntry e = entry_from(out[0]);
        QCOMPARE(e.score, std::string("35"));
        QCOMPARE(e.level, std::string("Medium"));

        Child writer({"save", folder(), hex("Ünal"), hex("420"), hex("Hard")});
        QCOMPARE(writer.finish(), QStringList{"saved"});
        SqliteSettingsStore store(folder());
        QCOMPARE(read_entry(store, "ünal").score, std::string("420"));
        QCOMPARE(read_entry(store, "ünal").level, std::string("Hard"));
        QCOMPARE(read_entry(store, "zoë").score, std::string("35"));
    }

    // Many saves and reads of hostile names and values against a plain model.
    void hostileNamesAgainstAModel() {
        std::mt19937 rng(4711);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        const std::vector<std::string> pieces = {" ",          "  ",
                                                 "/",          "\\",
                                                 "=",          ";",
                                                 "[",          "]",
                                                 "[level]",    "#",
                                                 "%",          "%41",
                                                 "\"",         "'",
                                                 "\n",         "\r\n",
                                                 "\t",         ",",
                                                 "@Invalid()", "@ByteArray(",
                                                 "general",    "x_",
                                                 "k",          "Bob",
                                                 "ärger",      "ÄRGER",
                                                 "ß",          "İstanbul",
                                                 "😀",          "👩‍👩‍👧",
                                                 "שלום",       "مرحبا",
                                                 "\u202e",     std::string(1, '\0'),
                                                 "a=b;c",      "\\x41",
                                                 "\\"};
        std::vector<std::string> names = {"Bob",      " Bob",      "Bob ",       "a/b",         "a\\b",     "key=value",
                                          "[scores]", "; comment", "\"quoted\"", "line\nbreak", "tab\there"};
        std::string long_name;
        while (long_name.size() < 10000) long_name += "é😀x";
        names.push_back(long_name);
        while (names.size() < 60) {
            std::string n;
            for (int k = 1 + pick(6); k > 0; --k) n += pieces[pick(int(pieces.size()))];
            names.push_back(n);
        }
        const std::vector<std::string> values = {"0",
                                                 "35",
                                                 "420",
                                                 "-1",
                                                 "",
                                                 " 7 ",
                                                 "\"q\"",
                                                 "a,b",
                                                 "a, b",
                                                 "@Variant(x)",
                                                 "@@",
                                                 "\xff\xfe not text",
                                                 "line\nbreak",
                                                 "Medium",
                                                 "Hard",
                                                 "tab\t",
                                                 "\\",
                                                 "ärger 😀",
                                                 std::string(2, '\0')};
        // Names match as the player calls them the same: in any letter case
        // (full mappings: "ß" is "SS"), composed or not.
        auto fold = [](const std::string& s) {
            return QString::fromStdString(s).toUpper().toLower().normalized(QString::NormalizationForm_C);
        };
        auto variant = [&](const std::string& s) {
            const QString q = QString::fromStdString(s);
            switch (pick(3)) {
                case 0: return q.toUpper().toStdString();
                case 1: return q.toLower().toStdString();
                default: return s;
            }
        };

        SqliteSettingsStore store(folder());
        std::map<QString, ScoreEntry> model;
        QElapsedTimer timer;
        qint64 save_ns = 0;
        int saves = 0;
        for (int op = 0; op < 160; ++op) {
            const std::string& name = names[pick(int(names.size()))];
            if (pick(5) < 3) {
                const ScoreEntry e{values[pick(int(values.size()))], values[pick(int(values.size()))], {}};
                timer.start();
                QVERIFY(save_entry(store, name, e.score, e.level).empty());
                save_ns += timer.nsecsElapsed();
                ++saves;
                model[fold(name)] = e;
            } else {
                const std::string typed = variant(name);
                const ScoreEntry want = model.count(fold(typed)) ? model[fold(typed)] : ScoreEntry{};
                const ScoreEntry got = read_entry(store, typed);
                QCOMPARE(got.score, want.score);
                QCOMPARE(got.level, want.level);
            }
        }
        // A new store object (as in the next run) finds every entry.
        SqliteSettingsStore next(folder());
        for (const std::string& name : names) {
            const ScoreEntry want = model.count(fold(name)) ? model[fold(name)] : ScoreEntry{};
            const ScoreEntry got = read_entry(next, name);
            QCOMPARE(got.score, want.score);
            QCOMPARE(got.level, want.level);
        }
        qInfo("%d saves, %.2f ms per save on average", saves, save_ns / 1e6 / saves);
    }

    // The child saves in a loop and is killed at a random moment, often in
    // the middle of a save.
    void aKilledSaveLeavesEveryEntryWhole() {
        std::mt19937 rng(1213);
        const int names = 7;
        for (int round = 0; round < 6; ++round) {
            init();
            Child child({"loop", folder(), "p", "100000", QString::number(names)});
            const int stop_after = std::uniform_int_distribution<int>(1, 20)(rng);
            int last = -1;
            while (last + 1 < stop_after && child.process.waitForReadyRead(20000)) {
                for (const QString& line : child.lines()) last = line.mid(6).toInt();
            }
            QVERIFY(last >= 0);
            QThread::usleep(std::uniform_int_distribution<int>(0, 4000)(rng));
            child.process.kill();
            child.process.waitForFinished();
            for (const QString& line : child.lines())   // what it reported before it died
                if (line.startsWith("saved ")) last = line.mid(6).toInt();

            SqliteSettingsStore store(folder());
            check_loop_entries(store, "p", names, last);
            // What the child left behind does not stop the next save, and
            // is gone after it.
            const std::string said = save_entry(store, "after", "1", "Easy").english();
            QVERIFY2(said.empty(), said.c_str());
            QCOMPARE(read_entry(store, "after").score, std::string("1"));
            QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{"snake.db"});
        }
    }

    void twoProgramsSavingAtOnceLoseNothing() {
        const int count = 25;
        Child a({"loop", folder(), "a", QString::number(count), QString::number(count)});
        Child b({"loop", folder(), "b", QString::number(count), QString::number(count)});
        QCOMPARE(a.finish().size(), count);
        QCOMPARE(b.finish().size(), count);
        QCOMPARE(a.process.exitCode(), 0);
        QCOMPARE(b.process.exitCode(), 0);
        SqliteSettingsStore store(folder());
        for (const char* prefix : {"a", "b"}) {
            for (int i = 0; i < count; ++i) {
                const ScoreEntry e = read_entry(store, prefix + std::to_string(i));
                QCOMPARE(e.score, std::to_string(i));
                QCOMPARE(e.level, std::string(child_levels[i % 3]));
            }
        }
    }

    // Tests run as root, where file modes do not stop a write; these places
    // cannot be written by anyone.
    void aStoreThatCannotBeWrittenReportsIt_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder is a regular file") << "file"
                                                  << "it is a file";
        QTest::newRow("folder below a regular file") << "file/store"
                                                     << "it is a file";
        QTest::newRow("folder under /proc") << "/proc/snake-store-test/store"
                                            << "No such file or directory";
        // The system's own reason, whoever runs the test (root cannot either).
        QTest::newRow("no permission") << "/sys/snake-store-test/store"
                                       << (mkdir("/sys/snake-store-test", 0700) == 0 ? QString("made")
                                                                                     : QString(strerror(errno)));
    }
    void aStoreThatCannotBeWrittenReportsIt() {
        QFETCH(QString, place);
        QFETCH(QString, reason);
        const QString file = dir_->filePath("file");
        put_file(file, "not a folder\n");
        if (place.startsWith("/proc") && !QFileInfo(QStringLiteral("/proc/self")).isDir()) QSKIP("no /proc here");
        SqliteSettingsStore store(place.startsWith("/") ? place : dir_->filePath(place));
        const QString error = store_error([&] { (void)save_entry(store, "Bob", "35", "Medium"); });
        QVERIFY2(error.contains("could not be made") && error.contains(reason), qPrintable(error));
        QVERIFY(read_entry(store, "Bob").score.empty());
        QCOMPARE(file_bytes(file), QByteArray("not a folder\n"));
    }

    // The system's reason reaches the player.
    void aStoreWithoutPermissionSaysWhy() {
        SqliteSettingsStore store(folder());
        QVERIFY(save_entry(store, "Bob", "35", "Medium").empty());
        QVERIFY(chmod(dir_->path().toUtf8().constData(), 0755) == 0);
        QVERIFY(chmod(folder().toUtf8().constData(), 0555) == 0);
        QVERIFY(chmod(store.database_file().c_str(), 0444) == 0);
        QByteArray said;
        {
            const LentToNobody lent({folder(), q(store.database_file())});
            said =
                as_nobody([&] { return store_error([&] { (void)save_entry(store, "Bob", "1", "Easy"); }).toUtf8(); });
        }
        chmod(folder().toUtf8().constData(), 0755);
        QVERIFY2(said.startsWith("The score file ") && said.contains("could not be written: ") &&
                     said.contains("(Permission denied)"),
                 said.constData());
        QCOMPARE(read_entry(store, "Bob").score, std::string("35"));
    }

    // Another game holds the store in the middle of a save and does not let
    // go: the player is told after a short wait.
    void aStoreHeldByAnotherGameIsReportedInUse() {
        Child holder({"hold", folder()});
        QVERIFY(holder.process.waitForReadyRead(20000));
        QCOMPARE(holder.lines(), QStringList{"holding"});
        StoreLimits limits;
        limits.busy_wait = std::chrono::milliseconds(100);
        SqliteSettingsStore store(folder(), limits);
        const QString error = store_error([&] { (void)save_entry(store, "Bob", "35", "Medium"); });
        QVERIFY2(error.endsWith("is in use by another program."), qPrintable(error));
        holder.process.kill();
        holder.process.waitForFinished();
        QVERIFY(save_entry(store, "Bob", "35", "Medium").empty());
        QCOMPARE(read_entry(store, "Bob").score, std::string("35"));
    }

    // The whole way from the score window: the player is told, the game goes on.
    void aFailedSaveFromTheScoreWindowIsTold() {
        const QString file = dir_->filePath("file");
        put_file(file, "x");
        SqliteSettingsStore store(file + "/store");
        FakeServices fakes;
        FakeMessageBox& box = fakes.message_box;
        Game game(fakes.services({.store = &store}));
        game.run([&] {
            game.Main();
            game.form1.MNUnew_Click();
            game.module1.score = 35;
            game.form1.game_over();
        });
        game.save.controls.name_txt.text = "Bob";
        int16_t enter = 13;
        game.run([&] { game.save.name_txt_KeyDown(enter, 0); });
        QCOMPARE(int(box.informed.size()), 1);
        QVERIFY(box.informed[0].first.starts_with("Your score could not be saved."));
        QVERIFY(box.informed[0].first.find(QDir::toNativeSeparators(file).toStdString()) != std::string::npos);
        QVERIFY(!game.ended());
        QVERIFY(!fakes.program.failed);
    }

#ifdef Q_OS_UNIX
    // A disk that fills up: the save fails, the program reads on and saves
    // again later, and no entry is lost or changed.
    void aFullDiskChangesNothing() {
        {
            SqliteSettingsStore store(folder());
            for (int i = 0; i < 30; ++i)
                QVERIFY(
                    save_entry(store, "player " + std::to_string(i), std::to_string(i), child_levels[i % 3]).empty());
            QVERIFY(save_entry(store, "victim", "1", "Hard").empty());
        }
        Child child({"full-disk", folder(), hex("victim"), hex("other")});
        const QStringList out = child.finish();
        QCOMPARE(out.size(), 3);
        QVERIFY(out[0].startsWith("failed "));
        const ScoreEntry seen = entry_from(out[1]);
        QCOMPARE(seen.score, std::string("1"));
        QCOMPARE(seen.level, std::string("Hard"));
        QCOMPARE(out[2], QString("saved"));
        SqliteSettingsStore store(folder());
        for (int i = 0; i < 30; ++i) {
            const ScoreEntry e = read_entry(store, "player " + std::to_string(i));
            QCOMPARE(e.score, std::to_string(i));
            QCOMPARE(e.level, std::string(child_levels[i % 3]));
        }
        QCOMPARE(read_entry(store, "victim").score, std::string("1"));
        QCOMPARE(read_entry(store, "other").score, std::string("3"));
    }
#endif

    // A file that is not a sound store: it is renamed aside (the same file,
    // not a copy), the player is told where, every entry that can still be
    // read is kept, and saves go on.
    void aDamagedFileIsPutAsideAndItsEntriesKept_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("kept");   // entries that must come through, of 400
        QTest::newRow("truncated") << "truncated" << 50;
        QTest::newRow("a page in the middle overwritten") << "page" << 100;
        QTest::newRow("random bytes") << "random" << 0;
        QTest::newRow("empty header") << "header" << 0;
        QTest::newRow("a database with another table") << "table" << 0;
        QTest::newRow("our table, but other columns") << "columns" << 0;
        QTest::newRow("a text file") << "text" << 0;
        QTest::newRow("a trigger beside our table") << "trigger" << 400;
        QTest::newRow("the table's definition garbled") << "schema" << 0;
        QTest::newRow("a schema format no version knows") << "format" << 0;
        QTest::newRow("a file format no version knows") << "version" << 0;
    }
    void aDamagedFileIsPutAsideAndItsEntriesKept() {
        QFETCH(QString, damage);
        QFETCH(int, kept);
        const int count = 400;
        std::string file;
        {
            SqliteSettingsStore store(folder());
            file = store.database_file();
            std::vector<SettingWrite> all;   // in one go: a save each would take long
            for (int i = 0; i < count; ++i) {
                all.push_back({"Snake", "Scores", "player " + std::to_string(i), std::to_string(i)});
                all.push_back({"Snake", "level", "player " + std::to_string(i), "Hard"});
            }
            QVERIFY(store.write(all).empty());
        }
        QByteArray bytes = file_bytes(q(file));
        const qsizetype page = 4096;
        QVERIFY(bytes.size() > 8 * page);
        std::mt19937 rng(99);
        if (damage == "truncated") bytes.truncate(bytes.size() - 3 * page);
        if (damage == "page") bytes.replace(4 * page, page, QByteArray(page, '\x5a'));
        if (damage == "random") {
            for (char& ch : bytes) ch = char(rng());
        }
        if (damage == "header") bytes.replace(0, 100, QByteArray(100, '\0'));
        if (damage == "text") bytes = "[scores]\nbob=35\n";
        if (damage == "schema") bytes.replace("CREATE TABLE settings", "CREATE TABLX settings");
        if (damage == "format") bytes[47] = 9;
        if (damage == "version") bytes[18] = bytes[19] = 3;
        put_file(q(file), bytes);
        if (damage == "trigger") {
            run_sql(file, "CREATE TRIGGER t AFTER INSERT ON settings BEGIN DELETE FROM settings; END");
            bytes = file_bytes(q(file));
        }
        if (damage == "table" || damage == "columns") {
            QFile::remove(q(file));
            run_sql(file, damage == "table" ? "CREATE TABLE other(a, b); INSERT INTO other VALUES(1, 2)"
                                            : "CREATE TABLE settings(a, b); INSERT INTO settings VALUES(1, 2)");
            bytes = file_bytes(q(file));
        }
        const ino_t damaged = inode(file);

        // Look-ups find the damage (at once, or where they meet it); the
        // player hears of it there.
        SqliteSettingsStore store(folder());
        QString notice;
        int found = 0;
        for (int i = 0; i < count; ++i) {
            const ScoreEntry e = read_entry(store, "player " + std::to_string(i));
            notice += q(e.notice.english());
            if (e.score.empty()) continue;
            QCOMPARE(e.score, std::to_string(i));   // never a wrong one
            QVERIFY(e.level == "Hard" || e.level.empty());
            ++found;
        }
        QVERIFY2(found >= kept, qPrintable(QString("%1 kept").arg(found)));
        const QStringList aside = QDir(folder()).entryList({"snake-damaged-*.db"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        const std::string kept_file = QDir(folder()).filePath(aside[0]).toStdString();
        QVERIFY2(notice.startsWith("The score file was damaged") && notice.endsWith(q(kept_file)), qPrintable(notice));
        QCOMPARE(inode(kept_file), damaged);
        QCOMPARE(file_bytes(q(kept_file)), bytes);

        QVERIFY(save_entry(store, "after", "7", "Easy").empty());
        QCOMPARE(read_entry(store, "after").score, std::string("7"));
        QVERIFY(read_entry(store, "after").notice.empty());
        QCOMPARE(QDir(folder()).entryList({"snake-damaged-*"}, QDir::Files).size(), 1);
    }

    // A file that looks sound but whose rows are out of order: a save could
    // land where no look-up finds it. The save sees that, puts the file
    // aside and saves again into a new store.
    void aSaveThatDoesNotReadBackPutsTheFileAside() {
        QVERIFY(QDir().mkpath(folder()));
        SqliteSettingsStore store(folder());
        const std::string table =
            "CREATE TABLE settings(app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, "
            "value TEXT NOT NULL, PRIMARY KEY(app, section, key)) WITHOUT ROWID";
        std::string sql = table;
        sql.replace(sql.find("key))"), 5, "key DESC))");
        sql += ";";
        for (int i = 0; i < 30; ++i) {
            const std::string n = std::to_string(100 + i);
            sql += "INSERT INTO settings VALUES('snake', 'scores', 'p" + n + "', '" + n +
                   "');"
                   "INSERT INTO settings VALUES('snake', 'level', 'p" +
                   n + "', 'Easy');";
        }
        // The rows stay in descending order; the table now says ascending.
        sql += "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = '" + table + "' WHERE name = 'settings';";
        run_sql(store.database_file(), sql.c_str());

        QString notice;
        for (const char* name : {"p105", "p117", "p129"}) {
            notice += q(save_entry(store, name, "999", "Hard").english());
            QCOMPARE(read_entry(store, name).score, std::string("999"));
            QCOMPARE(read_entry(store, name).level, std::string("Hard"));
        }
        QVERIFY2(notice.startsWith("The score file was damaged"), qPrintable(notice));
        QCOMPARE(QDir(folder()).entryList({"snake-damaged-*.db"}, QDir::Files).size(), 1);
        QCOMPARE(read_entry(store, "p110").level, std::string("Easy"));   // carried over
    }

    // Anything but a regular file is refused at once, on reading and on
    // saving, with what it is; it is neither opened nor moved.
    void anOddFileIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("named pipe") << "fifo"
                                    << "is a named pipe, not a file";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "is a link to /dev/zero; the game opens no link in its folder";
        QTest::newRow("folder") << "folder"
                                << "is a folder, not a file";
        QTest::newRow("link to a folder") << "link-folder"
                                          << "; the game opens no link in its folder";
        QTest::newRow("socket") << "socket"
                                << "is a socket, not a file";
    }
    void anOddFileIsRefusedAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        SqliteSettingsStore store(folder());
        QVERIFY(save_entry(store, "Bob", "35", "Medium").empty());
        const std::string odd = store.database_file();
        QVERIFY(QFile::remove(q(odd)));
        if (kind == "fifo") QCOMPARE(mkfifo(odd.c_str(), 0600), 0);
        if (kind == "zero") QCOMPARE(symlink("/dev/zero", odd.c_str()), 0);
        if (kind == "folder") QVERIFY(QDir().mkdir(q(odd)));
        if (kind == "link-folder") QCOMPARE(symlink(dir_->path().toUtf8().constData(), odd.c_str()), 0);
        if (kind == "socket") {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            QVERIFY(odd.size() < sizeof addr.sun_path);
            std::copy(odd.begin(), odd.end(), addr.sun_path);
            QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            close(fd);
        }
        for (int op = 0; op < 2; ++op) {
            const QString error = store_error([&] {
                if (op == 0) read_entry(store, "Bob");
                else (void)save_entry(store, "Bob", "1", "Easy");
            });
            QVERIFY2(error.startsWith("The score file ") && error.contains(said), qPrintable(error));
        }
        QCOMPARE(QDir(folder()).entryList({"snake-damaged-*"}, QDir::AllEntries).size(), 0);
        QFileInfo left(q(odd));
        QVERIFY(left.exists() || left.isSymLink());
    }

    // The older INI score file is carried over on first use, only entries of
    // its own form, and then renamed to say so.
    void theOldScoreFileIsImportedOnce() {
        SqliteSettingsStore store(folder());
        QVERIFY(QDir().mkpath(folder()));
        QByteArray bomb = "k0=";
        for (int i = 0; i < 30000; ++i) bomb += "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10";
        bomb += "\n";
        const QByteArray old =
            "\xef\xbb\xbf[scores]\n"
            "ann=10\n"
            "x_c3a4726765722062c3b662=20\n"   // "ärger böb"
            "r_ff41=30\n"                     // bytes that are not UTF-8
            "x_20626f62=\"40\"\n"             // " bob", value quoted
            "x_3d3b=a\\tb\\x1\\x41-c\n"       // "=;", escapes
            + bomb +
            "eve=@ByteArray(\\0\\x1)\n"
            "Sam=77\n"   // not a spelling of the old store
            "this line is no setting\n"
            "tom=\"never closed\n"
            "[level]\n"
            "ann=Easy\n"
            "x_c3a4726765722062c3b662=Medium\n"
            "r_ff41=Hard ; a comment\n"
            "[bogus section\n"
            "ann=Hard\n"
            "[links]\n"
            "moregames=https://example.org/more\n";
        put_file(q(store.old_file()), old);
        // The newest store wins over the old file.
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(store.database_file().c_str(), &db), SQLITE_OK);
            sqlite3_close(db);
        }
        QVERIFY(save_entry(store, "Ann", "11", "Hard").empty());
        const QStringList imported = QDir(folder()).entryList({"snake-imported-*.ini"}, QDir::Files);
        QCOMPARE(imported.size(), 1);
        QCOMPARE(file_bytes(QDir(folder()).filePath(imported[0])), old);
        QVERIFY(!QFileInfo::exists(q(store.old_file())));
        QCOMPARE(read_entry(store, "ann").score, std::string("11"));
        QCOMPARE(read_entry(store, "ÄRGER BÖB").score, std::string("20"));
        QCOMPARE(read_entry(store, "ÄRGER BÖB").level, std::string("Medium"));
        QCOMPARE(read_entry(store, "\xff\x41").score, std::string("30"));
        QCOMPARE(read_entry(store, "\xff\x41").level, std::string("Hard"));
        QCOMPARE(read_entry(store, " Bob").score, std::string("40"));
        QCOMPARE(read_entry(store, "=;").score, std::string("a\tb\x01"
                                                            "A-c"));
        for (const char* skipped : {"k0", "eve", "sam", "tom"}) QVERIFY(read_entry(store, skipped).score.empty());
        QCOMPARE(more_games_page(store, "https://example.org/designed").url, std::string("https://example.org/more"));
        // Once only: an old file that turns up again later changes nothing.
        put_file(q(store.old_file()), "[scores]\nann=1\n");
        QCOMPARE(read_entry(store, "ann").score, std::string("11"));
        QVERIFY(read_entry(store, "ann").notice.empty());
    }

    // Where the store cannot be made, the old file still answers look-ups.
    void theOldFileIsReadWhereNothingCanBeWritten() {
        QVERIFY(QDir().mkpath(folder()));
        SqliteSettingsStore store(folder());
        put_file(q(store.old_file()), "[scores]\nbob=35\n[level]\nbob=Easy\n");
        QVERIFY(chmod(dir_->path().toUtf8().constData(), 0755) == 0);
        QVERIFY(chmod(folder().toUtf8().constData(), 0555) == 0);
        QVERIFY(chmod(q(store.old_file()).toUtf8().constData(), 0444) == 0);
        const LentToNobody lent({folder(), q(store.old_file())});
        const QByteArray said = as_nobody([&] {
            const ScoreEntry e = read_entry(store, "BOB");
            return QByteArray::fromStdString(e.score + " " + e.level);
        });
        chmod(folder().toUtf8().constData(), 0755);
        QCOMPARE(said, QByteArray("35 Easy"));
        QVERIFY(!QFileInfo::exists(q(store.database_file())));
    }

    // Stores written by earlier versions kept names with Qt's simple case
    // folding and unnormalised: their entries are found under every name the
    // player calls the same, and carried to today's keys once.
    void namesKeptTheEarlierWayAreCarriedOver() {
        QVERIFY(QDir().mkpath(folder()));
        SqliteSettingsStore store(folder());
        run_sql(store.database_file(),
                "CREATE TABLE settings(app TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, "
                "value TEXT NOT NULL, PRIMARY KEY(app, section, key)) WITHOUT ROWID;"
                "INSERT INTO settings VALUES('snake', 'scores', 'straße', '35'), ('snake', 'level', 'straße', "
                "'Medium'), ('snake', 'scores', 'cafe\u0301', '12'), ('snake', 'level', 'cafe\u0301', 'Hard'), "
                "('snake', 'scores', 'ﬁsh', '1'), ('snake', 'scores', 'fish', '2'), ('snake', 'level', 'bob', "
                "'Easy'), ('snake', 'scores', 'bob', '9')");
        // (ﬁ folded simply stays ﬁ; "fish" was saved under today's key as well.)
        const ScoreEntry e = read_entry(store, "STRASSE");
        QCOMPARE(e.score + " " + e.level + e.notice.english(), std::string("35 Medium"));
        // "fish" under today's key wins over "ﬁsh" under the earlier one.
        for (const auto& [typed, found] : {std::pair{"CAFÉ", "12 Hard"}, {"ﬁsh", "2 "}, {"BOB", "9 Easy"}}) {
            const ScoreEntry entry = read_entry(store, typed);
            QCOMPARE(entry.score + " " + entry.level, std::string(found));
        }
        // Each entry under its key of today, and the file says so; "ﬁsh",
        // whose key of today "fish" holds, stays in the file as it was:
        // which of the two the player meant, the store cannot tell.
        QCOMPARE(sql_number(store.database_file(), "SELECT count(*) FROM settings"), 8);
        QCOMPARE(sql_number(store.database_file(), "SELECT value FROM settings WHERE key = 'ﬁsh'"), 1);
        QCOMPARE(sql_number(store.database_file(), "PRAGMA user_version"), 1);
        QVERIFY(save_entry(store, "Straße", "36", "Easy").empty());
        QCOMPARE(read_entry(store, "strasse").score, std::string("36"));
    }

    // A damaged store that cannot be replaced (the disk is full) stays where
    // it was, whole; the player is told why, and once there is room again
    // its entries come over.
    void aDamagedStoreThatCannotBeReplacedStaysWhereItWas() {
        const std::string file = damaged_store_with_alice();
        const QByteArray before = file_bytes(q(file));
        const ino_t damaged = inode(file);

        const QString said = Child({"read-full", folder(), hex("alice")}).finish().join('\n');
        QVERIFY2(said.startsWith("failed The score file " + q(file) +
                                 " is damaged (it holds no score table), and it could not be replaced: ") &&
                     said.contains("(File too large)") &&
                     said.endsWith("Nothing was moved: its entries are still in it."),
                 qPrintable(said));
        QCOMPARE(inode(file), damaged);
        QCOMPARE(file_bytes(q(file)), before);
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"snake.db"});

        SqliteSettingsStore store(folder());
        const ScoreEntry e = read_entry(store, "alice");
        const std::string notice = e.notice.english();
        QCOMPARE(e.score + " " + e.level + "; " + notice.substr(0, notice.rfind(':')),
                 std::string("99 Hard; The score file was damaged (it holds no score table). Every score in it "
                             "could be read: 31 scores were carried over to a new score file. The damaged file was "
                             "put aside as"));
    }

    // Saves never use the temporary folder, whatever TMPDIR names.
    void savesDoNotDependOnTheTemporaryFolder_data() {
        QTest::addColumn<QString>("tmpdir");
        QTest::newRow("missing") << "DIR/missing";
        QTest::newRow("a file") << "DIR/file";
        QTest::newRow("cannot be written") << "/proc/self";
        QTest::newRow("empty, and stays so") << "DIR/empty";
    }
    void savesDoNotDependOnTheTemporaryFolder() {
        QFETCH(QString, tmpdir);
        tmpdir.replace("DIR", dir_->path());
        put_file(dir_->filePath("file"), "x");
        QVERIFY(QDir().mkpath(dir_->filePath("empty")));
        Child child({"loop", folder(), "t", "20", "5"}, tmpdir);
        QCOMPARE(child.finish().size(), 20);
        QCOMPARE(child.process.exitCode(), 0);
        SqliteSettingsStore store(folder());
        check_loop_entries(store, "t", 5, 19);
        QVERIFY(QDir(dir_->filePath("empty")).isEmpty());
        QVERIFY(!QFileInfo::exists(dir_->filePath("missing")));
    }
};

QTEST_GUILESS_MAIN(RealStoreTest)
#include "store_real_settings.moc"
