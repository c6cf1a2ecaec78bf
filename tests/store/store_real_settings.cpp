// The score table on the real per-user store (QSettings INI files), always
// in temporary folders: names, letter case, exact values, damaged files,
// stores that cannot be written, and other processes that save at the same
// time or are killed in the middle of a save.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <map>
#include <random>

#include "platform/qt/qt_settings_store.h"
#include "scores/score_table.h"
#include "support/fakes.h"
#include "windows/more_games_link.h"

namespace {

const char* const levels[] = {"Easy", "Medium", "Hard"};

QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString hex(const std::string& s) { return QString::fromLatin1(QByteArray::fromStdString(s).toHex()); }

// Runs the child program with its own home, so that nothing it does can
// reach the real user's settings.
class Child {
public:
    explicit Child(const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home_.path());
        env.insert("XDG_CONFIG_HOME", home_.path() + "/.config");
        process.setProcessEnvironment(env);
        process.setProgram(QStringLiteral(STORE_CHILD));
        process.setArguments(args);
        process.start();
    }
    ~Child() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Every line the child printed, after it ends.
    QStringList finish() {
        process.waitForFinished(60000);
        return lines();
    }
    QStringList lines() {
        QStringList out;
        while (process.canReadLine()) out << QString::fromUtf8(process.readLine()).trimmed();
        return out;
    }
    QProcess process;

private:
    QTemporaryDir home_;
};

ScoreEntry entry_from(const QString& line) {
    const QStringList parts = line.split(' ');
    if (parts.size() < 2 || parts[0] != "entry") return {};
    auto unhex = [](const QString& h) { return QByteArray::fromHex(h.toLatin1()).toStdString(); };
    return {unhex(parts.value(1)), unhex(parts.value(2))};
}

// For a store of names PREFIX0 .. PREFIX(names-1) saved by "loop": every
// entry is whole (its score and its level from the same save), no older than
// the last save reported for it, and no newer than the save under way.
void check_loop_entries(QtSettingsStore& store, const std::string& prefix, int names, int last_reported) {
    for (int n = 0; n < names; ++n) {
        const ScoreEntry e = read_entry(store, prefix + std::to_string(n));
        int last_for_name = -1;
        for (int i = 0; i <= last_reported; ++i)
            if (i % names == n) last_for_name = i;
        if (e.score.empty()) {
            QVERIFY2(last_for_name < 0, qPrintable(QString("entry %1 lost").arg(n)));
            QVERIFY(e.level.empty());
            continue;
        }
        bool ok = false;
        const int saved = QString::fromStdString(e.score).toInt(&ok);
        QVERIFY(ok);
        QCOMPARE(saved % names, n);
        QVERIFY2(saved >= last_for_name, qPrintable(QString("entry %1 went back to %2").arg(n).arg(saved)));
        QVERIFY(saved <= last_reported + 1);
        QCOMPARE(e.level, std::string(levels[saved % 3]));
    }
}

}  // namespace

class RealStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString folder() { return QDir(dir_->path()).filePath("store"); }
    std::unique_ptr<QTemporaryDir> dir_;

private slots:
    void initTestCase() {
        // Even a store made without a folder must stay out of the real home.
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
    }
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    void anEmptyStoreHasNoEntries() {
        QtSettingsStore store(folder());
        const ScoreEntry e = read_entry(store, "Bob");
        QVERIFY(e.score.empty() && e.level.empty());
        QVERIFY(!QFileInfo::exists(folder()));   // reading creates nothing
        QVERIFY(store.take_notice().empty());
    }

    void theDefaultPlaceIsThePerUserConfigFolder() {
        QtSettingsStore store;
        QCOMPARE(QFileInfo(store.file_for("Snake")).absoluteFilePath(),
                 QFileInfo(home_.path() + "/.config/snake-game/snake.ini").absoluteFilePath());
        QCOMPARE(store.file_for("snake"), store.file_for("SNAKE"));
    }

    // The page of "Play More Games" can be set by hand in the same file.
    void theOwnPageIsReadFromAHandWrittenSetting() {
        QtSettingsStore store(folder());
        QCOMPARE(more_games_page(store, "https://example.org/designed"), std::string("https://example.org/designed"));
        QVERIFY(QDir().mkpath(folder()));
        put_file(store.file_for("Snake"), "[links]\nmoregames = https://example.org/more\n");
        QCOMPARE(more_games_page(store, "https://example.org/designed"), std::string("https://example.org/more"));
    }

    void aLaterSaveReplacesBothValues() {
        QtSettingsStore store(folder());
        save_entry(store, "Bob", "35", "Medium");
        save_entry(store, "Bob", "12", "Hard");
        const ScoreEntry e = read_entry(store, "Bob");
        QCOMPARE(e.score, std::string("12"));
        QCOMPARE(e.level, std::string("Hard"));
    }

    void namesMatchWithoutRegardToLetterCase_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("small letters") << "Bob Miller" << "bob miller" << true;
        QTest::newRow("capitals") << "Bob Miller" << "BOB MILLER" << true;
        QTest::newRow("umlaut, capitals saved") << "ÄRGER" << "ärger" << true;
        QTest::newRow("umlaut, small saved") << "ärger" << "ÄRGER" << true;
        QTest::newRow("greek with final sigma") << "ΣΊΣΥΦΟΣ" << "σίσυφος" << true;
        QTest::newRow("cyrillic") << "Жук" << "жУК" << true;
        QTest::newRow("trailing space added") << "Bob" << "Bob " << false;
        QTest::newRow("leading space added") << "Bob" << " Bob" << false;
        QTest::newRow("trailing space missing") << "Bob " << "Bob" << false;
        QTest::newRow("a prefix") << "Bobby" << "Bob" << false;
        QTest::newRow("other letters") << "Anna" << "Anne" << false;
    }
    void namesMatchWithoutRegardToLetterCase() {
        QFETCH(QString, saved);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        QtSettingsStore store(folder());
        save_entry(store, saved.toStdString(), "35", "Medium");
        const ScoreEntry e = read_entry(store, typed.toStdString());
        QCOMPARE(e.score, found ? std::string("35") : std::string());
        QCOMPARE(e.level, found ? std::string("Medium") : std::string());
    }

    void entriesAreIndependent() {
        QtSettingsStore store(folder());
        save_entry(store, "Ann", "10", "Easy");
        save_entry(store, "Bob", "20", "Medium");
        save_entry(store, "Cid", "30", "Hard");
        save_entry(store, "Bob", "5", "Easy");
        QCOMPARE(read_entry(store, "Ann").score, std::string("10"));
        QCOMPARE(read_entry(store, "Ann").level, std::string("Easy"));
        QCOMPARE(read_entry(store, "Cid").score, std::string("30"));
        QCOMPARE(read_entry(store, "Cid").level, std::string("Hard"));
        QCOMPARE(read_entry(store, "Bob").score, std::string("5"));
    }

    void anEntryIsReadByTheNextRun() {
        {
            QtSettingsStore store(folder());
            save_entry(store, "Zoë", "35", "Medium");
        }
        Child reader({"read", folder(), hex("ZOË")});
        const QStringList out = reader.finish();
        QCOMPARE(out.size(), 1);
        const ScoreEntry e = entry_from(out[0]);
        QCOMPARE(e.score, std::string("35"));
        QCOMPARE(e.level, std::string("Medium"));

        Child writer({"save", folder(), hex("Ünal"), hex("420"), hex("Hard")});
        QCOMPARE(writer.finish(), QStringList{"saved"});
        QtSettingsStore store(folder());
        QCOMPARE(read_entry(store, "ünal").score, std::string("420"));
        QCOMPARE(read_entry(store, "ünal").level, std::string("Hard"));
        QCOMPARE(read_entry(store, "zoë").score, std::string("35"));
    }

    // Many saves and reads of hostile names and values against a plain model.
    void hostileNamesAgainstAModel() {
        std::mt19937 rng(4711);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        const std::vector<std::string> pieces = {
            " ", "  ", "/", "\\", "=", ";", "[", "]", "[level]", "#", "%", "%41", "\"", "'", "\n", "\r\n", "\t",
            ",", "@Invalid()", "@ByteArray(", "general", "x_", "k", "Bob", "ärger", "ÄRGER", "ß", "İstanbul",
            "😀", "👩‍👩‍👧", "שלום", "مرحبا", "\u202e", std::string(1, '\0'), "a=b;c", "\\x41", "\\"};
        std::vector<std::string> names = {"Bob", " Bob", "Bob ", "a/b", "a\\b", "key=value", "[scores]",
                                          "; comment", "\"quoted\"", "line\nbreak", "tab\there"};
        std::string long_name;
        while (long_name.size() < 10000) long_name += "é😀x";
        names.push_back(long_name);
        while (names.size() < 60) {
            std::string n;
            for (int k = 1 + pick(6); k > 0; --k) n += pieces[pick(int(pieces.size()))];
            names.push_back(n);
        }
        const std::vector<std::string> values = {"0", "35", "420", "-1", "", " 7 ", "\"q\"", "a,b", "a, b",
                                                 "@Variant(x)", "@@", "\xff\xfe not text", "line\nbreak",
                                                 "Medium", "Hard", "tab\t", "\\", "ärger 😀", std::string(2, '\0')};
        auto fold = [](const std::string& s) { return QString::fromStdString(s).toCaseFolded(); };
        auto variant = [&](const std::string& s) {
            const QString q = QString::fromStdString(s);
            switch (pick(3)) {
                case 0: return q.toUpper().toStdString();
                case 1: return q.toLower().toStdString();
                default: return s;
            }
        };

        QtSettingsStore store(folder());
        std::map<QString, ScoreEntry> model;
        QElapsedTimer timer;
        qint64 save_ns = 0;
        int saves = 0;
        for (int op = 0; op < 160; ++op) {
            const std::string& name = names[pick(int(names.size()))];
            if (pick(5) < 3) {
                const ScoreEntry e{values[pick(int(values.size()))], values[pick(int(values.size()))]};
                timer.start();
                save_entry(store, name, e.score, e.level);
                save_ns += timer.nsecsElapsed();
                ++saves;
                model[fold(name)] = e;
                QVERIFY(store.take_notice().empty());
            } else {
                const std::string typed = variant(name);
                const ScoreEntry want = model.count(fold(typed)) ? model[fold(typed)] : ScoreEntry{};
                const ScoreEntry got = read_entry(store, typed);
                QCOMPARE(got.score, want.score);
                QCOMPARE(got.level, want.level);
            }
        }
        // A new store object (as in the next run) finds every entry.
        QtSettingsStore next(folder());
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

            QtSettingsStore store(folder());
            check_loop_entries(store, "p", names, last);
            // The lock the child left behind does not stop the next save.
            save_entry(store, "after", "1", "Easy");
            QCOMPARE(read_entry(store, "after").score, std::string("1"));
            QVERIFY(store.take_notice().empty());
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
        QtSettingsStore store(folder());
        for (const char* prefix : {"a", "b"}) {
            for (int i = 0; i < count; ++i) {
                const ScoreEntry e = read_entry(store, prefix + std::to_string(i));
                QCOMPARE(e.score, std::to_string(i));
                QCOMPARE(e.level, std::string(levels[i % 3]));
            }
        }
    }

    // Tests run as root, where file modes do not stop a write; these places
    // cannot be written by anyone.
    void aStoreThatCannotBeWrittenReportsIt_data() {
        QTest::addColumn<QString>("place");
        QTest::newRow("folder is a regular file") << "file";
        QTest::newRow("folder below a regular file") << "file/store";
        QTest::newRow("store file is a folder") << "folder";
        QTest::newRow("folder under /proc") << "/proc/snake-store-test/store";
    }
    void aStoreThatCannotBeWrittenReportsIt() {
        QFETCH(QString, place);
        const QString file = dir_->filePath("file");
        put_file(file, "not a folder\n");
        QString where;
        if (place.startsWith("/proc")) {
            if (!QFileInfo(QStringLiteral("/proc/self")).isDir()) QSKIP("no /proc here");
            where = place;
        } else if (place == "folder") {
            where = dir_->filePath("store");
            QVERIFY(QDir().mkpath(QtSettingsStore(where).file_for("Snake")));
        } else {
            where = dir_->filePath(place);
        }
        QtSettingsStore store(where);
        bool failed = false;
        try {
            save_entry(store, "Bob", "35", "Medium");
        } catch (const StoreError& e) {
            failed = true;
            QVERIFY(std::string(e.what()).size() > 10);
        }
        QVERIFY(failed);
        QVERIFY(read_entry(store, "Bob").score.empty());
        QCOMPARE(file_bytes(file), QByteArray("not a folder\n"));
    }

    // The whole way from the score window: the player is told, the game goes on.
    void aFailedSaveFromTheScoreWindowIsTold() {
        const QString file = dir_->filePath("file");
        put_file(file, "x");
        VirtualClock clock;
        FakeMessageBox box;
        QtSettingsStore store(file + "/store");
        FakeBrowser browser;
        ScriptedRandom random;
        FakeProgram program;
        Services services{clock, box, store, browser, random, program};
        Game game(services);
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
        QVERIFY(!program.failed);
    }

#ifdef Q_OS_UNIX
    // A disk that fills up: the save fails, the program reads on and saves
    // again later, and no entry is lost or changed.
    void aFullDiskChangesNothing() {
        {
            QtSettingsStore store(folder());
            for (int i = 0; i < 30; ++i) save_entry(store, "player " + std::to_string(i), std::to_string(i), levels[i % 3]);
            save_entry(store, "victim", "1", "Hard");
        }
        Child child({"full-disk", folder(), hex("victim"), hex("other")});
        const QStringList out = child.finish();
        QCOMPARE(out.size(), 3);
        QVERIFY(out[0].startsWith("failed "));
        const ScoreEntry seen = entry_from(out[1]);
        QCOMPARE(seen.score, std::string("1"));
        QCOMPARE(seen.level, std::string("Hard"));
        QCOMPARE(out[2], QString("saved"));
        QtSettingsStore store(folder());
        for (int i = 0; i < 30; ++i) {
            const ScoreEntry e = read_entry(store, "player " + std::to_string(i));
            QCOMPARE(e.score, std::to_string(i));
            QCOMPARE(e.level, std::string(levels[i % 3]));
        }
        QCOMPARE(read_entry(store, "victim").score, std::string("1"));
        QCOMPARE(read_entry(store, "other").score, std::string("3"));
    }
#endif

    // A file damaged by hand: every entry that can still be read is found,
    // and the first save keeps the damaged file aside and says where.
    void aDamagedFileIsReadAndKeptAside_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("a line that is no setting") << "garbage" << true;
        QTest::newRow("a section header without its bracket") << "header" << true;
        QTest::newRow("a quote never closed") << "quote" << true;
        QTest::newRow("a backslash at the end of a line") << "backslash" << true;
        QTest::newRow("an escape that means nothing") << "escape" << true;
        QTest::newRow("a comment") << "comment" << true;
        QTest::newRow("a line twice") << "twice" << true;
        QTest::newRow("bytes that are not UTF-8") << "bytes" << true;
        QTest::newRow("Windows line ends") << "crlf" << false;
        QTest::newRow("blank lines and indents") << "blank" << false;
    }
    void aDamagedFileIsReadAndKeptAside() {
        QFETCH(QString, damage);
        QFETCH(bool, damaged);
        QtSettingsStore store(folder());
        save_entry(store, "Ann", "10", "Easy");
        save_entry(store, "Bob", "20", "Medium");
        save_entry(store, "Cid", "30", "Hard");
        const QString path = store.file_for("Snake");
        QByteArray bytes = file_bytes(path);
        const int scores = bytes.indexOf("[scores]\n") + 9;
        const int level = bytes.indexOf("[level]\n") + 8;
        QVERIFY(scores > 8 && level > 7);
        const QByteArray first_line = bytes.mid(scores, bytes.indexOf('\n', scores) - scores + 1);
        if (damage == "garbage") bytes.insert(level, "this line is not a setting\n");
        if (damage == "header") bytes.replace("[level]\n", "[level\n");
        if (damage == "quote") bytes.insert(scores, "oops \"never closed\n");
        if (damage == "backslash") bytes.insert(scores, "junk=\\\n");
        if (damage == "escape") bytes.insert(level, "k00=\\q\n");
        if (damage == "comment") bytes.insert(scores, "; best scores of the family\n");
        if (damage == "twice") bytes.insert(scores, first_line);
        if (damage == "bytes") bytes.insert(level, "k01=\xff\xfe\n");
        if (damage == "crlf") bytes.replace("\n", "\r\n");
        if (damage == "blank") bytes.replace("\n", "\n\n  ");
        put_file(path, bytes);

        // Read by a new store, as in the next run of the game.
        QtSettingsStore next(folder());
        const std::vector<std::tuple<std::string, std::string, std::string>> entries = {
            {"ann", "10", "Easy"}, {"BOB", "20", "Medium"}, {"Cid", "30", "Hard"}};
        for (const auto& [name, score, lvl] : entries) {
            QCOMPARE(read_entry(next, name).score, score);
            QCOMPARE(read_entry(next, name).level, lvl);
        }
        QCOMPARE(file_bytes(path), bytes);   // reading changes nothing

        save_entry(next, "Dan", "40", "Easy");
        const QString notice = QString::fromStdString(next.take_notice());
        const QStringList aside = QDir(folder()).entryList({"*damaged*"}, QDir::Files);
        if (damaged) {
            QCOMPARE(aside.size(), 1);
            const QString kept = QDir(folder()).filePath(aside[0]);
            QCOMPARE(file_bytes(kept), bytes);
            QVERIFY2(notice.contains(QDir::toNativeSeparators(kept)), qPrintable(notice));
            QVERIFY(notice.startsWith("The score file was damaged."));
        } else {
            QVERIFY(aside.isEmpty());
            QVERIFY(notice.isEmpty());
        }
        for (const auto& [name, score, lvl] : entries) {
            QCOMPARE(read_entry(next, name).score, score);
            QCOMPARE(read_entry(next, name).level, lvl);
        }
        QCOMPARE(read_entry(next, "dan").level, std::string("Easy"));
        // The file is sound again: the next save keeps nothing aside.
        save_entry(next, "Eve", "50", "Hard");
        QVERIFY(next.take_notice().empty());
        QCOMPARE(QDir(folder()).entryList({"*damaged*"}, QDir::Files).size(), damaged ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(RealStoreTest)
#include "store_real_settings.moc"
