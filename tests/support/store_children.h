#pragma once
// The store tests' second program (tests/store/store_child.cpp), run as
// another game would run: its own home, its lines read back, killed if it
// outlives the test. STORE_CHILD names the program (set by the build).
#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "scores/score_table.h"
#include "store/sqlite_settings_store.h"

inline const char* const child_levels[] = {"Easy", "Medium", "Hard"};

inline QString hex(const std::string& s) { return QString::fromLatin1(QByteArray::fromStdString(s).toHex()); }

// Runs the child program with its own home, so that nothing it does can
// reach the real user's settings.
class Child {
public:
    explicit Child(const QStringList& args, const QString& tmpdir = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home_.path());
        env.insert("XDG_CONFIG_HOME", home_.path() + "/.config");
        if (!tmpdir.isNull()) env.insert("TMPDIR", tmpdir);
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

inline ScoreEntry entry_from(const QString& line) {
    const QStringList parts = line.split(' ');
    if (parts.size() < 2 || parts[0] != "entry") return {};
    auto unhex = [](const QString& h) { return QByteArray::fromHex(h.toLatin1()).toStdString(); };
    return {unhex(parts.value(1)), unhex(parts.value(2)), {}};
}

// For a store of names PREFIX0 .. PREFIX(names-1) saved by "loop": every
// entry is whole (its score and its level from the same save), no older than
// the last save reported for it, and no newer than the save under way.
inline void check_loop_entries(SqliteSettingsStore& store, const std::string& prefix, int names, int last_reported) {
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
        QCOMPARE(e.level, std::string(child_levels[saved % 3]));
    }
}


