// The Qt forms of the timer and browser services, and the program's names.
#include <QtTest>

#include "app/game_app.h"
#include "platform/timer.h"
#include "qt/services/qt_timer_service.h"
#include "qt/services/qt_url_opener.h"

class QtServicesTest : public QObject {
    Q_OBJECT
private slots:
    void realTimerFollowsTheModel() {
        QtTimerService timers;
        Timer tick(10000, false);
        timers.bind(tick, [] {});
        const QTimer* real = timers.real_timer(tick);
        timers.sync();
        QVERIFY(!real->isActive());

        tick.set_enabled(true);
        timers.sync();
        QVERIFY(real->isActive());
        QCOMPARE(real->interval(), 10000);
        QCOMPARE(real->timerType(), Qt::PreciseTimer);

        // Switched on again while running: the period goes on undisturbed,
        // so less of it is left than the time seen to pass since it began
        // (a restart would leave the whole of it).
        QElapsedTimer since_start;
        since_start.start();
        QTest::qWait(20);
        const qint64 passed = since_start.elapsed();
        tick.set_enabled(true);
        timers.sync();
        QVERIFY(real->remainingTime() <= 10000 - passed + 1);

        // Off and on within one event: a new period starts, so at most the
        // time since then is gone from it.
        QElapsedTimer since_restart;
        since_restart.start();
        tick.set_enabled(false);
        tick.set_enabled(true);
        timers.sync();
        QVERIFY(real->isActive());
        QVERIFY(real->remainingTime() >= 10000 - since_restart.elapsed() - 1);

        // A new interval while running starts a new period at that interval.
        tick.set_interval(10);
        timers.sync();
        QCOMPARE(real->interval(), 10);

        tick.set_enabled(false);
        timers.sync();
        QVERIFY(!real->isActive());
    }

    void eventsComeWhileEnabledAndStopWhenDisabled() {
        QtTimerService timers;
        Timer tick(10, true);
        int fired = 0;
        timers.bind(tick, [&] {
            if (++fired == 5) {
                tick.set_enabled(false);
                timers.sync();
            }
        });
        timers.sync();
        QTRY_COMPARE(fired, 5);
        QTest::qWait(50);
        QCOMPARE(fired, 5);
    }

    void browserTakesOnlyWebAddresses_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("command") << "explorer https://example.org";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("no host") << "https://";
        QTest::newRow("empty") << "";
    }
    void browserTakesOnlyWebAddresses() {
        QFETCH(QString, url);
        QtUrlOpener browser;
        QVERIFY(!browser.open(url.toStdString()));
    }

    // The desktop entry is found by the id the build gives, the one the
    // desktop files are installed under.
    void programBelongsToItsDesktopEntry() {
        name_application();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(SNAKE_APP_ID));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("snake"));
    }
};

QTEST_MAIN(QtServicesTest)
#include "services.moc"
