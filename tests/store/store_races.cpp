// The score store while other programs act on its folder at the same time:
// one that swaps names in it while games look up and save, six games that
// save while the store is replaced under them, replacements killed on the
// way, and files another program holds. Whatever happens, nothing outside
// the folder is created or deleted, and every save a game was told of is in
// the store. POSIX-only: the other programs are forked and killed by signal,
// and swap names with renameat2().
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <random>
#include <thread>

#include "scores/score_table.h"
#include "store/sqlite_settings_store.h"
#include "support/store_children.h"
#include "support/test_files.h"

namespace {

// What a game saving in a loop was told: for each name, the last save it
// was told of, and the last it tried.
struct Told {
    std::map<std::string, int> confirmed, tried;
    QStringList failures;
};

void take_lines(Child& child, const std::string& prefix, int names, Told& told) {
    for (const QString& line : child.lines()) {
        if (line.startsWith("saved ")) {
            const int i = line.mid(6).toInt();
            told.confirmed[prefix + std::to_string(i % names)] = i;
        } else if (line.startsWith("failed ")) {
            told.failures << line;
        }
    }
}

// Every save a game was told of is in the store: each name holds that save
// or a later one of the same game, whole.
void check_confirmed(SqliteSettingsStore& store, const Told& told) {
    for (const auto& [name, last] : told.confirmed) {
        const ScoreEntry e = read_entry(store, name);
        bool ok = false;
        const int saved = QString::fromStdString(e.score).toInt(&ok);
        QVERIFY2(
            ok && saved >= last,
            qPrintable(QString("%1: told %2 was saved, the store holds '%3'").arg(q(name)).arg(last).arg(q(e.score))));
        QCOMPARE(e.level, std::string(child_levels[saved % 3]));
    }
}

// Everything under a folder, with its bytes.
QMap<QString, QByteArray> contents(const QString& folder) {
    QMap<QString, QByteArray> all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        all[path] = QFileInfo(path).isFile() ? file_bytes(path) : QByteArray("(not a file)");
    }
    return all;
}

bool wait_for_line(Child& child, const QString& line) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        if (child.process.waitForReadyRead(1000) || child.process.canReadLine()) {
            if (child.lines().contains(line)) return true;
        }
        if (child.process.state() == QProcess::NotRunning) return false;
    }
    return false;
}

}   // namespace

class StoreRacesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString folder() const { return dir_->filePath("store"); }
    QString outside() const { return dir_->filePath("outside"); }

    // A store of alice and `players` others, as the game writes it.
    void make_store(int players) {
        SqliteSettingsStore store(folder());
        std::vector<SettingWrite> all{{"Snake", "Scores", "alice", "99"}, {"Snake", "level", "alice", "Hard"}};
        for (int i = 0; i < players; ++i) {
            all.push_back({"Snake", "Scores", "player " + std::to_string(i), std::to_string(i)});
            all.push_back({"Snake", "level", "player " + std::to_string(i), "Easy"});
        }
        QVERIFY(store.write(all).empty());
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(outside()));
        put_file(outside() + "/thesis.odt", "the player's own work");
    }

    // A program swaps names in the folder while two games save and this
    // one looks up: a journal that names a file outside, the store's name
    // as a link to outside, links where a replacement would make its files,
    // and a read lock on SQLite's "reserved" byte toggled. Then, the same
    // while replacements run.
    void swappedNamesRedirectNothing_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("replacing");
        QTest::newRow("while games save and look up") << "journal,link,lock" << false;
        QTest::newRow("while the store is replaced") << "journal,new,lock" << true;
    }
    void swappedNamesRedirectNothing() {
        QFETCH(QString, what);
        QFETCH(bool, replacing);
        make_store(200);
        const QMap<QString, QByteArray> before = contents(outside());
        Child swapper({"swap", folder(), outside(), replacing ? "2000" : "400", what});
        Child a({"try-loop", folder(), "a", "60", "6"});
        Child b({"try-loop", folder(), "b", "60", "6"});
        SqliteSettingsStore store(folder());
        int looked = 0, replaced = 0;
        auto swapping = [&] {
            swapper.process.waitForFinished(0);
            return swapper.process.state() != QProcess::NotRunning;
        };
        while (swapping() && looked < 2000) {
            if (replacing) {
                Child damage({"damage", folder()});
                damage.finish();
            }
            try {
                const ScoreEntry e = read_entry(store, "alice");
                replaced += e.notice.english().find("carried over") != std::string::npos;
                if (!e.score.empty()) QCOMPARE(e.score, std::string("99"));
            } catch (const StoreError&) {
                // The store's name was a link just then: refused, and said.
            }
            ++looked;
        }
        if (swapper.process.state() != QProcess::NotRunning) QVERIFY(swapper.process.waitForFinished(60000));
        QCOMPARE(swapper.lines(), QStringList{replacing ? "swapped 2000" : "swapped 400"});
        QVERIFY(a.process.waitForFinished(60000) && b.process.waitForFinished(60000));
        Told told;
        take_lines(a, "a", 6, told);
        take_lines(b, "b", 6, told);
        qInfo("%d look-ups, %d replacements, %d saves refused", looked, replaced, int(told.failures.size()));
        for (const QString& f : told.failures.mid(0, 3)) qInfo("%s", qPrintable(f));

        // Nothing outside was created, changed or deleted.
        QCOMPARE(contents(outside()), before);
        // Every save a game was told of is in the store.
        check_confirmed(store, told);
        QCOMPARE(read_entry(store, "alice").score, std::string("99"));
    }

    // Six games save, 150 saves each, while the store is made no store of
    // the game's again and again (its table's SQL changed, every row kept):
    // each time one of them replaces it, under the write lock, while the
    // others wait; every last save a game was told of is in the new store.
    void sixGamesSaveWhileTheStoreIsReplaced() {
        make_store(0);
        // Damaged once before the games start, so that at least one of them
        // replaces it whatever the machine's timing.
        Child first_damage({"damage", folder()});
        QCOMPARE(first_damage.finish(), QStringList{"damaged"});
        std::vector<std::unique_ptr<Child>> games;
        for (int g = 0; g < 6; ++g)
            games.push_back(
                std::make_unique<Child>(QStringList{"try-loop", folder(), "w" + QString::number(g), "150", "10"}));
        int damaged = 1;
        QElapsedTimer since;
        since.start();
        QElapsedTimer all;
        all.start();
        auto running = [&] {
            return std::any_of(games.begin(), games.end(), [](auto& g) {
                g->process.waitForFinished(0);
                return g->process.state() != QProcess::NotRunning;
            });
        };
        while (running() && all.elapsed() < 240000) {
            if (qEnvironmentVariableIsSet("STORE_RACES_DEBUG") && all.elapsed() % 5000 < 25)
                for (auto& g : games) qInfo("pid %lld state %d", g->process.processId(), int(g->process.state()));
            if (since.elapsed() > 30) {
                Child damage({"damage", folder()});
                damaged += damage.finish() == QStringList{"damaged"};
                since.restart();
            }
            QThread::msleep(20);
        }
        Told told;
        for (int g = 0; g < 6; ++g) {
            QCOMPARE(games[g]->process.exitCode(), 0);
            take_lines(*games[g], "w" + std::to_string(g), 10, told);
        }
        qInfo("%d times damaged, %d saves refused", damaged, int(told.failures.size()));
        for (const QString& f : told.failures.mid(0, 3)) qInfo("%s", qPrintable(f));
        // The damage was found and the damaged store put aside, each time.
        QVERIFY(!QDir(folder()).entryList({"snake-damaged-*.db"}, QDir::Files).isEmpty());
        QCOMPARE(int(told.confirmed.size()), 60);
        // A game may be told the store is in use, or, when the damage came
        // back to the store it had just made in the damaged one's place
        // before its save could run, that the new one was damaged too
        // (it replaces once per save, and the next save tries again);
        // never that a save was lost on the way, or a file it wrote became
        // read-only.
        for (const QString& failure : told.failures)
            QVERIFY2(failure.endsWith("is in use by another program.") ||
                         failure.endsWith("and so was the new one made in its place."),
                     qPrintable(failure));
        SqliteSettingsStore store(folder());
        check_confirmed(store, told);
    }

    // Replacements killed at random moments leave nothing that stays: the
    // next save removes the half-made store and the damaged store's second
    // name, and puts a damaged store that lost its name back beside it.
    void killedReplacementsLeaveNothingBehind() {
        make_store(5000);
        std::mt19937 rng(2718);
        int cut = 0;   // kills that left a replacement half done
        for (int round = 0; round < 20; ++round) {
            Child damage({"damage", folder()});
            damage.finish();
            Child reader({"read", folder(), hex("alice")});
            QVERIFY(reader.process.waitForStarted(60000));
            QThread::usleep(std::uniform_int_distribution<int>(0, 150000)(rng));
            reader.process.kill();
            reader.process.waitForFinished();
            cut += QFileInfo::exists(QDir(folder()).filePath("snake-new.db")) ||
                   QFileInfo::exists(QDir(folder()).filePath("snake-replacing.db"));
        }
        SqliteSettingsStore store(folder());
        // The save puts right what the kills left; on a slow machine that
        // may take it past its time once.
        std::string said;
        bool saved = false;
        for (int tries = 0; tries < 3 && !saved; ++tries) {
            try {
                said = save_entry(store, "after", "1", "Easy").english();
                saved = true;
            } catch (const StoreError& e) {
                said = e.what();
            }
        }
        // Saved, and what it said is what it put right: a damaged store
        // that lost its name put back beside it, or a damaged store (the
        // last damage, its repair killed) replaced; or nothing.
        QVERIFY2(saved, said.c_str());
        QVERIFY2(said.empty() || said.find("left behind by a repair that did not finish") != std::string::npos ||
                     said.find("The score file was damaged (") != std::string::npos,
                 said.c_str());
        QCOMPARE(read_entry(store, "after").score, std::string("1"));
        const QStringList left = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& name : left)
            QVERIFY2(name == "snake.db" || (name.startsWith("snake-damaged-") && name.endsWith(".db")),
                     qPrintable(left.join(' ')));
        QVERIFY(left.size() <= 21);
        QCOMPARE(read_entry(store, "alice").score, std::string("99"));
        for (int i = 0; i < 5000; i += 97)
            QCOMPARE(read_entry(store, "player " + std::to_string(i)).level, std::string("Easy"));
        qInfo("%d of 20 kills cut a replacement short; %d files left, %d of them damaged stores put aside", cut,
              int(left.size()), int(left.filter("snake-damaged-").size()));
    }

    // Another program holds a read lease on the store: opening it for
    // writing would wait for the lease to be broken (45 s by default), and
    // then succeed. The store says "in use" instead, so it never waited.
    void aLeaseOnTheStoreIsInUse() {
        make_store(10);
        Child holder({"lease", folder()});
        if (!wait_for_line(holder, "leased")) QSKIP("no lease could be taken here (a file system without leases)");
        SqliteSettingsStore store(folder());
        QString error;
        try {
            (void)read_entry(store, "alice");
        } catch (const StoreError& e) {
            error = e.what();
        }
        QVERIFY2(error.endsWith("is in use by another program."), qPrintable(error));
        holder.process.kill();
        holder.process.waitForFinished();
        QCOMPARE(read_entry(store, "alice").score, std::string("99"));
    }

    // The journal of a save killed just before it ended, which another
    // program holds a write lease on: the journal cannot be read, and
    // without it the store is torn. The store is "in use", as it was left;
    // once the lease ends, the journal is played back.
    void aLeaseOnAHotJournalIsInUse() {
        make_store(2000);
        const QString file = QDir(folder()).filePath("snake.db");
        const QByteArray before = file_bytes(file);
        SqliteSettingsStore store(folder());
        QVERIFY(save_entry(store, "zed", "5", "Easy").empty());
        const QByteArray after = file_bytes(file);
        QByteArray records;
        quint32 count = 0;
        for (int at = 0; at < before.size(); at += store_page) {
            if (before.mid(at, store_page) == after.mid(at, store_page)) continue;
            records += record(quint32(at / store_page + 1), before.mid(at, store_page));
            ++count;
        }
        const QByteArray journal = journal_header(count, quint32(before.size() / store_page)) + records;
        put_file(file + "-journal", journal);

        Child holder({"lease-journal", folder()});
        if (!wait_for_line(holder, "leased")) QSKIP("no lease could be taken here (a file system without leases)");
        QString error;
        try {
            (void)read_entry(store, "alice");
        } catch (const StoreError& e) {
            error = e.what();
        }
        QVERIFY2(error.endsWith("is in use by another program."), qPrintable(error));
        QCOMPARE(file_bytes(file), after);
        QCOMPARE(file_bytes(file + "-journal"), journal);
        holder.process.kill();
        holder.process.waitForFinished();
        // Played back: the store as it was before the save, whole.
        QCOMPARE(read_entry(store, "zed").score, std::string());
        QCOMPARE(read_entry(store, "alice").score, std::string("99"));
        QCOMPARE(read_entry(store, "player 1999").level, std::string("Easy"));
        QVERIFY(QDir(folder()).entryList({"snake-damaged-*"}).isEmpty());
    }

    // Another program in the middle of a save that does not end, and an
    // older score file waiting to be carried over: the look-up waits once,
    // and the older file's entries answer.
    void aSaveThatDoesNotEndAndAnOlderFile() {
        make_store(10);
        put_file(QDir(folder()).filePath("snake.ini"), "[scores]\nbob=35\n[level]\nbob=Easy\n");
        Child holder({"hold-reserved", folder()});
        QVERIFY(wait_for_line(holder, "holding"));
        SqliteSettingsStore store(folder());
        QElapsedTimer took;
        took.start();
        const ScoreEntry bob = read_entry(store, "bob");
        const ScoreEntry alice = read_entry(store, "alice");
        qInfo("two look-ups in %lld ms", took.elapsed());
        QCOMPARE(bob.score + " " + bob.level, std::string("35 Easy"));
        QCOMPARE(alice.score, std::string("99"));
        holder.process.kill();
        holder.process.waitForFinished();
        QVERIFY(save_entry(store, "carol", "1", "Easy").empty());
        QCOMPARE(QDir(folder()).entryList({"snake-imported-*.ini"}, QDir::Files).size(), 1);
    }
};

QTEST_GUILESS_MAIN(StoreRacesTest)
#include "store_races.moc"
