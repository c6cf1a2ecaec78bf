// The guide as logic: where the beacon puts the food, when it sounds, and
// the warning before the wall and the body.
#include <QtTest>

#include <cmath>

#include "sound/guide.h"

Q_DECLARE_METATYPE(guide::Danger)

namespace {
// A playfield as the game's: steps of 135 twips, walls where the tick puts them.
guide::Scene scene(float head_left, float head_top, float food_left, float food_top, int dx = 1, int dy = 0) {
    guide::Scene s;
    s.head = {head_left, head_top};
    s.food = {food_left, food_top};
    s.dx = dx;
    s.dy = dy;
    s.left_wall = -100;
    s.right_wall = 4460;
    s.top_wall = 615;
    s.bottom_wall = 4000;
    return s;
}
int sign(double v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
}   // namespace

class GuideTest : public QObject {
    Q_OBJECT
private slots:
    void where_data() {
        QTest::addColumn<float>("head_left");
        QTest::addColumn<float>("head_top");
        QTest::addColumn<float>("food_left");
        QTest::addColumn<float>("food_top");
        QTest::addColumn<int>("pan");     // the ear: -1 left, 0 both, 1 right
        QTest::addColumn<int>("pitch");   // against the in-row pitch: -1 lower, 0 equal, 1 higher
        // A new game: the food stands at (600, 960), the head at (1320, 2640).
        QTest::newRow("start: left and above") << 1320.f << 2640.f << 600.f << 960.f << -1 << 1;
        QTest::newRow("right and below") << 1320.f << 1500.f << 3000.f << 3600.f << 1 << -1;
        QTest::newRow("right, same row") << 1320.f << 2640.f << 3000.f << 2640.f << 1 << 0;
        QTest::newRow("left, row within a step") << 3000.f << 2640.f << 600.f << 2550.f << -1 << 0;
        QTest::newRow("same column, above") << 1320.f << 2640.f << 1290.f << 960.f << 0 << 1;
        QTest::newRow("same column, below") << 1320.f << 1000.f << 1410.f << 3600.f << 0 << -1;
        QTest::newRow("on it") << 1320.f << 2640.f << 1320.f << 2640.f << 0 << 0;
        // The tick eats a step past the food's corner, not a step before it.
        QTest::newRow("a step right of the column") << 1455.f << 2640.f << 1320.f << 960.f << 0 << 1;
        QTest::newRow("a step left of the column") << 1185.f << 2640.f << 1320.f << 960.f << 1 << 1;
        QTest::newRow("a step below the row") << 600.f << 2775.f << 2000.f << 2640.f << 1 << 0;
        QTest::newRow("a step above the row") << 600.f << 2505.f << 2000.f << 2640.f << 1 << -1;
    }
    void where() {
        QFETCH(float, head_left);
        QFETCH(float, head_top);
        QFETCH(float, food_left);
        QFETCH(float, food_top);
        QFETCH(int, pan);
        QFETCH(int, pitch);
        const guide::Reading r = guide::read(scene(head_left, head_top, food_left, food_top));
        QCOMPARE(sign(r.pan), pan);
        QCOMPARE(sign(r.hz - guide::in_row_hz), pitch);
        QCOMPARE(r.in_column, pan == 0);
        QCOMPARE(r.in_row, pitch == 0);
        // Off the column, clearly in one ear.
        if (pan != 0) QVERIFY(std::abs(r.pan) >= 0.5);
        // Off the row, at least a major third from the in-row pitch.
        if (pitch != 0) QVERIFY(std::abs(std::log2(r.hz / guide::in_row_hz)) >= 4.0 / 12 - 1e-9);
        // The beacon's sound itself: louder in the food's ear.
        const Clip c = guide::beacon_clip(r, 0.5);
        double left = 0, right = 0;
        for (size_t i = 0; i < c.frames(); ++i)
            left += std::abs(c.samples[2 * i]), right += std::abs(c.samples[2 * i + 1]);
        QCOMPARE(sign(std::round((right - left) / (right + left) * 100)), pan);
    }

    void fartherIsHigherOrLowerAndSlowerAndFainter() {
        // The food straight above, then farther and farther: higher, slower, fainter.
        guide::Reading before = guide::read(scene(2000, 3600, 2000 - 200, 3600 - 300));
        for (float up = 600; up <= 2700; up += 300) {
            const guide::Reading r = guide::read(scene(2000, 3600, 2000 - 200 - up, 3600 - 300 - up));
            QVERIFY(r.hz >= before.hz);
            QVERIFY(r.period_ms >= before.period_ms);
            QVERIFY(r.loudness <= before.loudness);
            QVERIFY(std::abs(r.pan) >= std::abs(before.pan));
            before = r;
        }
        const guide::Reading near = guide::read(scene(2000, 2000, 2135, 2000));
        const guide::Reading far = guide::read(scene(200, 3800, 4000, 700));
        QVERIFY(near.period_ms < far.period_ms);
        QVERIFY(near.loudness > far.loudness);
        // Below, farther is lower.
        QVERIFY(guide::read(scene(2000, 700, 2000, 3800)).hz < guide::read(scene(2000, 700, 2000, 1500)).hz);
    }

    void warning_data() {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<guide::Danger>("danger");
        // The last place before each wall, heading into it, one step back
        // (still warned: two steps ahead), and two steps back.
        QTest::newRow("right wall") << 4290.f << 2640.f << 1 << 0 << guide::Danger::wall;
        QTest::newRow("right wall, a step back") << 4155.f << 2640.f << 1 << 0 << guide::Danger::wall;
        QTest::newRow("right wall, two steps back") << 4020.f << 2640.f << 1 << 0 << guide::Danger::none;
        QTest::newRow("right wall, going down") << 4290.f << 2640.f << 0 << 1 << guide::Danger::none;
        QTest::newRow("left wall") << 30.f << 2640.f << -1 << 0 << guide::Danger::wall;
        QTest::newRow("left wall, a step back") << 165.f << 2640.f << -1 << 0 << guide::Danger::wall;
        QTest::newRow("left wall, two steps back") << 300.f << 2640.f << -1 << 0 << guide::Danger::none;
        QTest::newRow("top wall") << 1320.f << 720.f << 0 << -1 << guide::Danger::wall;
        QTest::newRow("top wall, a step back") << 1320.f << 855.f << 0 << -1 << guide::Danger::wall;
        QTest::newRow("top wall, two steps back") << 1320.f << 990.f << 0 << -1 << guide::Danger::none;
        QTest::newRow("bottom wall") << 1320.f << 3780.f << 0 << 1 << guide::Danger::wall;
        QTest::newRow("bottom wall, a step back") << 1320.f << 3645.f << 0 << 1 << guide::Danger::wall;
        QTest::newRow("bottom wall, two steps back") << 1320.f << 3510.f << 0 << 1 << guide::Danger::none;
        QTest::newRow("body ahead") << 2000.f << 2000.f << 0 << 1 << guide::Danger::body;
        QTest::newRow("body two steps ahead") << 2000.f << 1865.f << 0 << 1 << guide::Danger::body;
        QTest::newRow("body three steps ahead") << 2000.f << 1730.f << 0 << 1 << guide::Danger::none;
        QTest::newRow("body beside") << 2000.f << 2000.f << 1 << 0 << guide::Danger::none;
    }
    void warning() {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(guide::Danger, danger);
        guide::Scene s = scene(left, top, 600, 960, dx, dy);
        s.body = {{2000, 2135}, {1865, 2135}, {1865, 2000}};
        QCOMPARE(guide::read(s).danger, danger);
    }

    void wallsAreWhereTheTickEndsTheGame() {
        // From the start (1320, 2640) heading right, the 24th tick ends the
        // game: it tests the front the 23rd put past the wall. The warning
        // sounds after the 21st, two steps ahead: the 22nd is the last
        // after which a turn saves the game.
        guide::Scene s = scene(1320, 2640, 600, 960);
        int first_warning = 0;
        for (int step = 1; step <= 24 && first_warning == 0; ++step) {
            s.head.left += 135;
            if (guide::read(s).danger == guide::Danger::wall) first_warning = step;
        }
        QCOMPARE(first_warning, 21);
    }

    void pacer() {
        guide::Pacer p;
        guide::Scene s = scene(200, 3600, 4000, 700);   // far: the slowest beacon
        auto first = p.tick(s, 100);
        QVERIFY(first && first->name == "beacon");
        const int period = guide::read(s).period_ms;
        int waited = 0;
        while (!p.tick(s, 100)) waited += 100;
        QCOMPARE(waited + 100, (period + 99) / 100 * 100);
        // Coming into the food's column: at once, once the shortest gap is past.
        s.head.left = 4000;
        QVERIFY(!p.tick(s, 100));   // 100 ms after the last
        auto in_line = p.tick(s, 100);
        QVERIFY(in_line && in_line->name == "beacon");
        // Heading into the wall: a warning at once, then each warning period.
        s.head.top = 3780;
        s.dx = 0, s.dy = 1;
        auto warn = p.tick(s, 10);
        QVERIFY(warn && warn->name == "warning: wall");
        int quiet = 0;
        while (!p.tick(s, 10)) quiet += 10;
        QCOMPARE(quiet + 10, guide::warning_period_ms);
        // A new game starts with a beacon.
        p.restart();
        s.dy = 0, s.dx = -1;
        auto again = p.tick(s, 250);
        QVERIFY(again && again->name == "beacon");
    }

    void warningsDiffer() {
        QVERIFY(guide::warning_clip(guide::Danger::wall, 0.5).samples !=
                guide::warning_clip(guide::Danger::body, 0.5).samples);
    }
};

QTEST_APPLESS_MAIN(GuideTest)
#include "guide.moc"
