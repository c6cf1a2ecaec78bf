// The tick, the movement step, food placement and the end of a game, on the
// virtual clock.
#include <QtTest>

#include <cmath>
#include <set>

#include "game/checked_arith.h"
#include "game/key_codes.h"
#include "platform/clock_random.h"
#include "support/fakes.h"

namespace {
const std::string loss = "You lost!\r(F2 for a new game)";

// Numbers that round to n when multiplied by 135.
float draw_for(int n) { return static_cast<float>(n) / 135.0f; }

bool game_lost(TestGame& t) {
    return t.f.playing == kFalse && t.c().Label1.visible && t.c().Label1.caption == loss &&
           t.game.save.window.visible && t.game.module1.save_mode == SaveMode::after_loss;
}

// Puts the front segment (order 0) at a place, all others far from it.
void put_front(TestGame& t, float left, float top) {
    for (auto& s : t.c().snake) {
        s.left = 1000 + 135 * s.tag;
        s.top = 3000;
    }
    for (auto& s : t.c().snake) {
        if (s.tag == 0) s.left = left, s.top = top;
    }
}
}   // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    void firstStepMovesTheTailToTheFront() {
        TestGame t;
        t.new_game();
        t.ticks(1);
        auto& s = t.c().snake;
        QCOMPARE(t.f.head, int16_t(0));
        QCOMPARE(t.f.tail, int16_t(8));
        QCOMPARE(s[8].left, 1455.0f);
        QCOMPARE(s[8].top, 2640.0f);
        QCOMPARE(s[8].tag, int16_t(0));
        for (int i = 0; i <= 7; ++i) QCOMPARE(s[i].tag, int16_t(i + 1));
        QCOMPARE(t.f.can_turn, kTrue);
        t.ticks(8);
        for (int order = 0; order <= 8; ++order) {
            QCOMPARE(t.by_order(order).left, 2535.0f - 135.0f * order);
            QCOMPARE(t.by_order(order).top, 2640.0f);
        }
    }

    void rightWallEndsOnThe24thTick() {
        TestGame t;
        t.new_game();
        t.ticks(23);
        QCOMPARE(t.f.playing, kTrue);
        QVERIFY(!t.game.save.window.loaded);
        t.ticks(1);
        QVERIFY(game_lost(t));
        // The front stands one cell further out than the tested segment.
        QCOMPARE(t.by_order(0).left, 4560.0f);
        QCOMPARE(t.by_order(1).left, 4425.0f);
        QVERIFY(!t.c().Timer1.enabled());
        QVERIFY(t.c().BACKGROUND.visible);
        QVERIFY(!t.c().point1.visible);
        QVERIFY(t.c().MNUnew.enabled && !t.c().MNUmenu.enabled);
        QCOMPARE(t.game.save.controls.title.caption, std::string("enter you name"));
        QVERIFY(t.game.save.controls.name_txt.visible);
        QCOMPARE(t.game.save.controls.name_txt.left, 120.0f);
        QCOMPARE(t.game.save.controls.name_txt.top, 1320.0f);
    }

    void walls_data() {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<bool>("ends");
        QTest::newRow("left -165") << -165.0f << 2640.0f << true;
        QTest::newRow("left -30") << -30.0f << 2640.0f << false;
        QTest::newRow("top 480") << 1320.0f << 480.0f << true;
        QTest::newRow("top 615") << 1320.0f << 615.0f << false;
        QTest::newRow("bottom 3990") << 1320.0f << 3990.0f << true;
        QTest::newRow("bottom 3855") << 1320.0f << 3855.0f << false;
        QTest::newRow("right 4425") << 4425.0f << 2640.0f << true;
        QTest::newRow("right 4290") << 4290.0f << 2640.0f << false;
    }
    void walls() {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(bool, ends);
        TestGame t;
        t.new_game();
        put_front(t, left, top);
        t.ticks(1);
        QCOMPARE(game_lost(t), ends);
    }

    void mealGrowsAndAdvances_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("added");
        QTest::addColumn<float>("front");
        QTest::newRow("easy") << 1 << 3 << 2 << 2400.0f;
        QTest::newRow("medium") << 2 << 5 << 2 << 2400.0f;
        QTest::newRow("hard") << 3 << 7 << 4 << 2670.0f;
    }
    void mealGrowsAndAdvances() {
        QFETCH(int, level);
        QFETCH(int, score);
        QFETCH(int, added);
        QFETCH(float, front);
        TestGame t;
        t.game.module1.level = static_cast<int16_t>(level);
        t.new_game();
        t.c().point1.left = 2010;
        t.c().point1.top = 2610;
        t.random.numbers = {draw_for(100), draw_for(60)};   // the food's next place
        t.ticks(5);
        QCOMPARE(t.game.module1.score, int16_t(0));
        t.ticks(1);
        QCOMPARE(int(t.game.module1.score), score);
        QCOMPARE(t.c().score2lbl.caption, std::to_string(score));
        QCOMPARE(int(t.f.added), added);
        QCOMPARE(int(t.c().snake.size()), 9 + added);
        QCOMPARE(t.by_order(0).left, front);
        QCOMPARE(t.c().point1.left, 3000.0f);
        QCOMPARE(t.c().point1.top, 1800.0f);
        // The newest segment lies on the front until the next step moves it out.
        const Segment& newest = t.c().snake[8 + added];
        QCOMPARE(newest.left, front);
        QVERIFY(newest.visible);
        QVERIFY(t.c().Timer1.enabled());
        t.ticks(1);
        for (int order = 0; order <= 8 + added; ++order) QVERIFY(t.by_order(order).visible);
        QCOMPARE(t.by_order(0).left, front + 135.0f);
        QCOMPARE(t.f.playing, kTrue);
    }

    // Both meal tests pass in one tick: the food's new place from the first
    // meal lies under the segment the second test looks at. The second meal
    // scores again and moves the food again, but the snake grows only once.
    void twoMealsInOneTickGrowOnce_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("growth");
        QTest::addColumn<int>("second_food_row");   // its top, in 30-twip steps
        QTest::addColumn<float>("front_top");
        QTest::newRow("easy") << 1 << 3 << 2 << 102 << 3315.0f;
        QTest::newRow("medium") << 2 << 5 << 2 << 102 << 3315.0f;
        QTest::newRow("hard") << 3 << 7 << 4 << 111 << 3585.0f;
    }
    void twoMealsInOneTickGrowOnce() {
        QFETCH(int, level);
        QFETCH(int, points);
        QFETCH(int, growth);
        QFETCH(int, second_food_row);
        QFETCH(float, front_top);
        TestGame t;
        t.game.module1.level = static_cast<int16_t>(level);
        t.new_game();
        t.ticks(1);
        t.key_down(vk::down);   // down the column at Left 1455
        // Meal test A passes on the 4th tick, for the segment at Top 2910.
        t.c().point1.left = 1350;
        t.c().point1.top = 2910;
        // The first meal's new place is under the segment meal test B looks
        // at after the growth; the second's is out of the way.
        t.random.numbers = {draw_for(45), draw_for(second_food_row), draw_for(100), draw_for(60)};
        t.ticks(2);
        QCOMPARE(t.game.module1.score, int16_t(0));
        t.ticks(1);
        QCOMPARE(int(t.game.module1.score), 2 * points);
        QCOMPARE(t.c().score2lbl.caption, std::to_string(2 * points));
        QCOMPARE(int(t.f.added), growth);
        QCOMPARE(int(t.c().snake.size()), 9 + growth);
        QCOMPARE(t.by_order(0).left, 1455.0f);
        QCOMPARE(t.by_order(0).top, front_top);
        QCOMPARE(t.c().point1.left, 3000.0f);
        QCOMPARE(t.c().point1.top, 1800.0f);
        QVERIFY(t.random.numbers.empty());
        QCOMPARE(t.f.playing, kTrue);
    }

    void foodUnderTheFrontMovesBeforeTheMealTests() {
        TestGame t;
        t.new_game();
        t.c().point1.left = 2010;
        t.c().point1.top = 2640;
        t.random.numbers = {draw_for(20), draw_for(60)};
        t.ticks(6);
        QCOMPARE(t.game.module1.score, int16_t(0));
        QCOMPARE(t.c().point1.left, 600.0f);
        QCOMPARE(t.c().point1.top, 1800.0f);
    }

    void foodPlaces_data() {
        QTest::addColumn<QList<int>>("draws");   // n values, two per attempt
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<int>("attempts");
        QTest::newRow("accepted at once") << QList<int>{8, 41} << 240.0f << 1230.0f << 1;
        QTest::newRow("left 210 rejected") << QList<int>{7, 50, 8, 50} << 240.0f << 1500.0f << 2;
        QTest::newRow("top 1200 rejected") << QList<int>{50, 40, 50, 41} << 1500.0f << 1230.0f << 2;
        QTest::newRow("highest reachable") << QList<int>{135, 132} << 4050.0f << 3960.0f << 1;
        QTest::newRow("below the border rejected")
            << QList<int>{50, 133, 50, 134, 50, 135, 60, 70} << 1800.0f << 2100.0f << 4;
        QTest::newRow("ends of the grid") << QList<int>{0, 0, 135, 41} << 4050.0f << 1230.0f << 2;
    }
    void foodPlaces() {
        QFETCH(QList<int>, draws);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(int, attempts);
        TestGame t;
        for (int n : draws) t.random.numbers.push_back(draw_for(n));
        t.game.run([&] { t.f.place_point(); });
        QCOMPARE(t.c().point1.left, left);
        QCOMPARE(t.c().point1.top, top);
        QCOMPARE(t.random.reseeds, attempts);
        QVERIFY(t.random.numbers.empty());
    }

    void clockRandomPlacesOnlyReachableGridPoints() {
        // Same clock reading at every reseed: placement must still move on.
        ClockRandom rnd([] { return uint64_t(42); });
        FakeServices fakes;
        Game game(fakes.services({.random = &rnd}));
        std::set<std::pair<float, float>> seen;
        for (int i = 0; i < 20000; ++i) {
            game.form1.place_point();
            const auto& f = game.form1.controls.point1;
            QVERIFY(f.left >= 240 && f.left <= 4050 && f.top >= 1230 && f.top <= 3960);
            QCOMPARE(std::fmod(f.left, 30.0f), 0.0f);
            QCOMPARE(std::fmod(f.top, 30.0f), 0.0f);
            seen.insert({f.left, f.top});
        }
        QVERIFY(seen.size() > 5000);   // spread over the field, not stuck
    }

    void foodScanTestsEdges_data() {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<bool>("moved");
        QTest::newRow("corner on corner") << 1320.0f << 2640.0f << true;
        QTest::newRow("inside") << 1454.0f << 2774.0f << true;
        QTest::newRow("right edge excluded") << 1455.0f << 2640.0f << false;
        QTest::newRow("bottom edge excluded") << 1320.0f << 2775.0f << false;
        QTest::newRow("left of it") << 1319.0f << 2640.0f << false;
    }
    void foodScanTestsEdges() {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(bool, moved);
        TestGame t;
        t.new_game();
        put_front(t, 1320, 2640);
        t.c().point1.left = left;
        t.c().point1.top = top;
        t.random.numbers = {draw_for(20), draw_for(100)};
        t.game.run([&] { t.f.move_snake(); });
        QCOMPARE(t.c().point1.left != left, moved);
    }

    void samePlaceAsTheFoodIsNoMeal() {
        TestGame t;
        t.new_game();
        put_front(t, 1320, 2640);
        // The scan finds the food under segment 5 and moves it onto the front,
        // which it has already passed: the food stays on the tested segment.
        t.c().point1.left = t.c().snake[5].left;
        t.c().point1.top = t.c().snake[5].top;
        t.random.numbers = {draw_for(44), draw_for(88)};
        t.ticks(1);
        QCOMPARE(t.c().point1.left, 1320.0f);
        QCOMPARE(t.c().point1.top, 2640.0f);
        QCOMPARE(t.game.module1.score, int16_t(0));
    }

    void bodyCollisionEndsAfterOneSecond() {
        TestGame t;
        t.turn_into_the_body();
        QVERIFY(!t.c().Timer1.enabled());
        QVERIFY(t.c().Timer2.enabled());
        QCOMPARE(t.f.playing, kTrue);
        t.clock.advance(999);
        QVERIFY(!game_lost(t));
        t.clock.advance(1);
        QVERIFY(game_lost(t));
        QVERIFY(!t.c().Timer2.enabled());
    }

    void standingStillIsACollision() {
        TestGame t;
        t.new_game();
        t.f.dx = 0;
        t.game.run([&] { t.f.move_snake(); });
        QVERIFY(!t.c().Timer1.enabled());
        QVERIFY(t.c().Timer2.enabled());
    }

    void aGameEndsOnce() {
        // A body collision, then a key lets the snake run on into the wall
        // before the pending end comes: the end must not come a second time
        // and wipe the name being typed.
        TestGame t;
        t.new_game();
        t.f.dx = 0;
        t.game.run([&] { t.f.move_snake(); });
        QVERIFY(t.c().Timer2.enabled());
        put_front(t, 4425, 2640);
        t.f.dx = 1;
        t.key_down(vk::space);   // resumes the tick
        t.ticks(1);
        QVERIFY(game_lost(t));
        QVERIFY(!t.c().Timer2.enabled());
        t.type_name("Ann");
        t.clock.advance(2000);
        QCOMPARE(t.game.save.controls.name_txt.text, std::string("Ann"));
    }

    void newGameDropsThePendingEnd() {
        TestGame t;
        t.new_game();
        t.f.dx = 0;
        t.game.run([&] { t.f.move_snake(); });
        t.press(vk::f2);
        t.clock.advance(1500);
        QCOMPARE(t.f.playing, kTrue);
        QVERIFY(!t.game.save.window.loaded);
    }
};

QTEST_APPLESS_MAIN(EngineTest)
#include "engine.moc"
