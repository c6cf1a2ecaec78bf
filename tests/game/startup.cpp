// Start-up state, reload, and the 16-bit checks.
#include <QtTest>

#include "game/checked_arith.h"
#include "support/fakes.h"

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the state right after construction, before any event.
    void startState() {
        TestGame t;
        auto& c = t.c();
        QCOMPARE(t.game.module1.level, int16_t(2));
        QVERIFY(t.game.module1.save_mode == SaveMode::none);
        QCOMPARE(t.game.module1.score, int16_t(0));
        QCOMPARE(t.f.points, int16_t(0));
        QCOMPARE(t.f.playing, kFalse);
        QVERIFY(!c.Timer1.enabled());
        QVERIFY(!c.Timer2.enabled());
        QCOMPARE(c.Timer1.interval(), 100);
        QVERIFY(c.BACKGROUND.visible);
        QVERIFY(c.BACKGROUND.picture == Picture::title);
        QVERIFY(!c.point1.visible);
        QVERIFY(!c.take_image.visible);
        QVERIFY(t.f.window.visible && t.f.window.loaded);
        QVERIFY(!t.game.save.window.loaded);
        QCOMPARE(int(c.snake.size()), 9);
        // Segments sit 120 apart from 1320 leftward: index 8 is at 360. Each is 135 wide, so
        // neighbours overlap by 15.
        for (int i = 0; i <= 8; ++i) {
            QCOMPARE(c.snake[i].left, 1320.0f - 120.0f * i);
            QCOMPARE(c.snake[i].top, 2640.0f);
            QCOMPARE(c.snake[i].width, 135.0f);
            QCOMPARE(c.snake[i].tag, int16_t(i));
            QVERIFY(c.snake[i].visible);
        }
        QCOMPARE(c.levellbl2.caption, std::string("Medium"));
        QCOMPARE(c.score2lbl.caption, std::string("0"));
        // Level 2, the start level, is the second item, index 1.
        QVERIFY(!c.MNUlevels[0].checked && c.MNUlevels[1].checked && !c.MNUlevels[2].checked);   // Medium
        QVERIFY(!c.MNUmenu.enabled && c.MNUnew.enabled && c.MNUexit.enabled);
        // Nothing moves until a game starts.
        t.clock.advance(5000);
        QVERIFY(t.clock.fired.empty());
    }

    // reload resets the controls to their loaded state but leaves the form's and module's
    // variables as set.
    void reloadRestoresControlsAndKeepsVariables() {
        TestGame t;
        auto& c = t.c();
        c.snake[3].left = 77;
        // A tenth segment, which reload must drop back to nine.
        c.snake.push_back(c.snake[0]);
        c.Label1.visible = true;
        c.Label1.caption = "x";
        c.score2lbl.caption = "99";
        c.MNUmenu.enabled = true;
        c.Timer2.set_enabled(true);
        c.point1.left = 3000;
        t.f.head = 5;
        t.f.tail = 6;
        t.f.can_turn = kTrue;
        t.f.points = 7;
        t.game.module1.level = 3;
        t.game.run([&] { t.f.reload(); });
        QCOMPARE(int(c.snake.size()), 9);
        // The start position of index 3: 1320 − 3·120 = 960.
        QCOMPARE(c.snake[3].left, 960.0f);
        QVERIFY(!c.Label1.visible);
        QCOMPARE(c.Label1.caption, std::string());
        QCOMPARE(c.score2lbl.caption, std::string("0"));
        QVERIFY(!c.MNUmenu.enabled);
        QVERIFY(!c.Timer2.enabled());
        QVERIFY(!c.Timer1.enabled());   // the load handler ran again
        QVERIFY(!c.point1.visible);
        QCOMPARE(c.point1.left, 600.0f);
        QCOMPARE(t.f.head, int16_t(5));
        QCOMPARE(t.f.tail, int16_t(6));
        QCOMPARE(t.f.can_turn, kTrue);
        QCOMPARE(t.f.points, int16_t(7));
        QCOMPARE(t.game.module1.level, int16_t(3));
    }

    void checkedArithmetic_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("overflows");
        // add16 bounds: 32760+7 = 32767 fits and 32761+7 overflows; −32767−1 = −32768 fits and
        // −32768−1 overflows.
        QTest::newRow("largest") << 32760 << 7 << false;
        QTest::newRow("one past") << 32761 << 7 << true;
        QTest::newRow("smallest") << -32767 << -1 << false;
        QTest::newRow("below") << -32768 << -1 << true;
    }
    void checkedArithmetic() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, overflows);
        bool threw = false;
        try {
            // On overflow add16 throws before the comparison, so the catch sees error 6.
            QCOMPARE(int(checked::add16(a, b)), a + b);
        } catch (const RunTimeError& e) {
            threw = true;
            QCOMPARE(e.number(), 6);
        }
        QCOMPARE(threw, overflows);
    }

    void roundingTakesHalvesToEven_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("rounded");
        // Halves go to the even neighbour: 0.5→0, 1.5→2, 2.5→2, 134.5→134; 134.6 is not a half and
        // goes up.
        QTest::newRow("0.5") << 0.5f << 0;
        QTest::newRow("1.5") << 1.5f << 2;
        QTest::newRow("2.5") << 2.5f << 2;
        QTest::newRow("134.5") << 134.5f << 134;
        QTest::newRow("134.6") << 134.6f << 135;
    }
    void roundingTakesHalvesToEven() {
        QFETCH(float, value);
        QFETCH(int, rounded);
        QCOMPARE(int(checked::round16(value)), rounded);
    }

    void overflowInAnEventEndsTheProgram() {
        TestGame t;
        t.new_game();
        // 32765 + 5 = 32770, above the 16-bit limit of 32767.
        t.game.module1.score = 32765;   // the next meal's 5 points cannot fit
        // The food is put on the snake's path, so a meal falls within the six ticks, as the
        // failure assertion requires.
        t.c().point1.left = 2010;
        t.c().point1.top = 2610;
        t.ticks(6);
        QVERIFY(t.program.failed);
        QVERIFY(QString::fromStdString(t.program.failure).contains("Overflow"));
        QVERIFY(t.game.ended());
        const float front = t.by_order(0).left;
        // If any tick still ran after the failure, the front segment would have moved.
        t.clock.advance(1000);   // no event runs after the failure
        QCOMPARE(t.by_order(0).left, front);
    }
};

QTEST_APPLESS_MAIN(StartupTest)
#include "startup.moc"
