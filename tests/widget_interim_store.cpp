// The interim score store that stands in for the SQLite one on Windows.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt/interim_settings_store.h"

namespace {
// Puts a folder, or a file far too big to be a score file, where the store's
// file belongs.
bool put_odd_file(const QString& file, bool folder) {
    if (folder) return QDir().mkdir(file);
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.resize(qint64{64} * 1024 * 1024);   // sparse: no real writing
}
}   // namespace

class InterimStoreTest : public QObject {
    Q_OBJECT
private slots:
    void savedValuesReadBackInAnyLetterCase() {
        QTemporaryDir dir;
        InterimSettingsStore store(dir.path() + "/scores");   // the folder is made on the first save
        QCOMPARE(store.read("snake", "Ann", "score").value, std::string());
        QCOMPARE(store.write({{"snake", "Ann", "score", "42"}, {"snake", "Ann", "level", "Hard"}}), std::string());
        QCOMPARE(store.read("SNAKE", "ann", "Score").value, std::string("42"));
        QCOMPARE(store.read("snake", "ANN", "level").value, std::string("Hard"));
        QCOMPARE(store.write({{"snake", "aNN", "score", "7"}}), std::string());
        // Another store on the same file: the values are on the disk.
        QCOMPARE(InterimSettingsStore(dir.path() + "/scores").read("snake", "Ann", "score").value, std::string("7"));
    }

    void namesWithOddCharactersStayApart() {
        QTemporaryDir dir;
        InterimSettingsStore store(dir.path());
        QCOMPARE(
            store.write(
                {{"snake", "a/b", "score", "1"}, {"snake", "a", "b/score", "2"}, {"snake", "Zoë [x]=y", "k", "3"}}),
            std::string());
        QCOMPARE(store.read("snake", "a/b", "score").value, std::string("1"));
        QCOMPARE(store.read("snake", "a", "b/score").value, std::string("2"));
        QCOMPARE(store.read("snake", "ZOË [X]=Y", "k").value, std::string("3"));
    }

    void oddFilesAreRefused_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder") << true;
        QTest::newRow("huge file") << false;
    }
    void oddFilesAreRefused() {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        InterimSettingsStore store(dir.path());
        QVERIFY(put_odd_file(store.file(), folder));
        QVERIFY_THROWS_EXCEPTION(StoreError, (void)store.read("snake", "Ann", "score"));
        QVERIFY_THROWS_EXCEPTION(StoreError, (void)store.write({{"snake", "Ann", "score", "1"}}));
    }
};

QTEST_GUILESS_MAIN(InterimStoreTest)
#include "widget_interim_store.moc"
