// The game's score store is made on its first use: starting the game opens,
// creates and reads nothing in the score folder; the first look-up or save
// reaches the real store, reads of several values included.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "app/store_on_first_use.h"

class StoreOnFirstUseTest : public QObject {
    Q_OBJECT
private slots:
    void nothingUntilFirstUseThenTheRealStore() {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString folder = config.path() + QStringLiteral("/snake-game");

        StoreOnFirstUse store;
        QVERIFY2(!QDir(folder).exists(), "the score folder was made before any score was asked for");

        QVERIFY(store.write({{"Snake", "Scores", "alice", "12"}, {"Snake", "level", "alice", "2"}}).empty());
        QVERIFY(QFile::exists(folder + QStringLiteral("/snake.db")));
        const StoreReads both = store.read_all({{"snake", "scores", "ALICE"}, {"snake", "level", "Alice"}});
        QCOMPARE(both.values, (std::vector<std::string>{"12", "2"}));
        QCOMPARE(store.read("Snake", "Scores", "bob").value, std::string());
    }
};

QTEST_GUILESS_MAIN(StoreOnFirstUseTest)
#include "store_on_first_use.moc"
