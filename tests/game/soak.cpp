// Long random play on the virtual clock, checking the game's invariants
// after every event. The short form runs in ctest; for the long form:
//   SNAKE_SOAK_TICKS=1000000 build-tests/tests/game/game_soak
#include <QtTest>

#include <random>
#include <vector>

#include "forms/levels.h"
#include "game/checked_arith.h"
#include "game/key_codes.h"
#include "platform/clock_random.h"
#include "support/fakes.h"

namespace {

// Test fixture: a whole game on the fake services, plus a seeded player who drives it. check()
// records the first broken invariant in failure, and the loop in the test stops once it is set.
struct Soak : FakeServices {
    uint64_t fake_time = 0;
    // The food source's clock is this counter, which rises by one on every read, so no real time
    // enters the run and each run repeats exactly.
    ClockRandom food{[this] { return ++fake_time; }};
    Game game{services({.random = &food})};
    Form1& f = game.form1;
    // A fixed seed makes every run replay the same events, so a failure message can be reproduced.
    std::mt19937 rng{20261213};
    // Score seen by the previous check, used to test how much the score moved since then.
    int16_t score_before = 0;
    QString failure;

    // Uniform in 0..n-1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Only the first failure is kept, since later ones usually follow from it.
    void fail(const QString& what) {
        if (failure.isEmpty()) failure = what;
    }

    // Each failing test records a message and returns, so one check reports at most one problem; a
    // failure already held by the program is reported first.
    void check(const char* after) {
        const auto& c = f.controls;
        // Index of the last segment in use: the nine start segments 0..8 plus one per segment
        // added.
        const int last = f.added + 8;
        if (program.failed) return fail(QString("run-time error after %1: %2").arg(after).arg(program.failure.c_str()));
        if (int(c.snake.size()) != last + 1) return fail(QString("segments loaded != in use after %1").arg(after));
        std::vector<int> seen(last + 1, 0);
        for (int i = 0; i <= last; ++i) {
            const Segment& s = c.snake[i];
            if (!s.loaded || !s.visible)
                return fail(QString("segment %1 missing or hidden after %2").arg(i).arg(after));
            // The tags must be a permutation of 0..last. The range test runs before the index, and
            // seen[tag]++ yields the old count, so a repeated tag gives 1 and fails.
            if (s.tag < 0 || s.tag > last || seen[s.tag]++)
                return fail(QString("order numbers broken after %1").arg(after));
        }
        const bool playing = is_true(f.playing);
        if (f.playing != kTrue && f.playing != kFalse) return fail("flag with a value other than -1/0");
        // In a game only Back is on; on the title screen New, the levels and my score are on and
        // Back is off.
        const bool game_menus = !c.MNUnew.enabled && !c.MNUlevel.enabled && !c.MNUscore.enabled && c.MNUmenu.enabled;
        const bool title_menus = c.MNUnew.enabled && c.MNUlevel.enabled && c.MNUscore.enabled && !c.MNUmenu.enabled;
        if (playing ? !game_menus : !title_menus) return fail(QString("menus out of step after %1").arg(after));
        if (!c.MNUexit.enabled) return fail("Exit disabled");
        if (!playing && c.Timer1.enabled()) return fail(QString("tick runs with no game after %1").arg(after));
        // The title picture shows exactly when no game runs, and the food exactly when one does.
        if (c.BACKGROUND.visible == playing || c.point1.visible != playing)
            return fail(QString("title picture or food out of step after %1").arg(after));
        // At most one step on one axis; in play exactly one. For example (1,0) passes, while (1,1)
        // always fails and (0,0) fails during a game.
        if (std::abs(f.dx) + std::abs(f.dy) > 1 || (playing && std::abs(f.dx) + std::abs(f.dy) != 1))
            return fail(QString("direction %1,%2 after %3").arg(f.dx).arg(f.dy).arg(after));
        const int level = game.module1.level;
        const Level* row = find_level(game.module1.level);
        if (!row) return fail("level out of range");
        const int points = f.points;
        if (playing) {   // the level can change between games
            const int score = game.module1.score;
            const int growth = row->growth_per_meal;
            // A drop in the score means a new game started from zero, so the whole score counts as
            // this step's gain.
            const int delta = score >= score_before ? score - score_before : score;   // or a new game
            // The score must be whole meals, and the meals scored must cover the growth. Suppose 5
            // points and growth 2 per meal: score 15 allows added 6 (3 ≥ 3), but added 8 fails (3
            // < 4).
            if (points != row->points_per_meal || score % points != 0 || f.added % growth != 0 ||
                score / points < f.added / growth || delta % points != 0)
                return fail(QString("score %1 does not match %2 added at level %3 after %4")
                                .arg(score)
                                .arg(f.added)
                                .arg(level)
                                .arg(after));
        }
        // The label may still read "0" when the score has not yet been shown.
        if (c.score2lbl.caption != std::to_string(game.module1.score) && c.score2lbl.caption != "0")
            return fail("score label out of step");
        score_before = game.module1.score;
    }

    // Runs one action through game.run, then checks the invariants, with what naming the action in
    // any failure.
    void event(const char* what, const std::function<void()>& e) {
        game.run(e);
        check(what);
    }

    // A player who mostly heads for the food, so games last and meals happen.
    int16_t toward_food() {
        const auto& c = f.controls;
        // The front is the segment tagged 0. It starts as snake[0] in case no tag 0 is found.
        const Segment* front = &c.snake[0];
        for (int i = 0; i <= f.added + 8; ++i)
            if (c.snake[i].tag == 0) front = &c.snake[i];
        // The axis with the larger gap wins, and a tie goes vertical.
        const float dx = c.point1.left - front->left, dy = c.point1.top - front->top;
        if (std::abs(dx) > std::abs(dy)) return dx > 0 ? vk::right : vk::left;
        return dy > 0 ? vk::down : vk::up;
    }

    // Out of 100: 45 arrows (three in four toward the food), 10 other keys down and up, 7 F2 (half
    // of them released), 4 menu items, and 2 name entries. The rest advance time, as does 66–67
    // when no name box shows.
    void random_event() {
        const int r = pick(100);
        static const int16_t arrows[] = {vk::left, vk::up, vk::right, vk::down};
        static const int16_t others[] = {vk::p, vk::alt, vk::space, vk::shift, 65, 116};
        if (r < 45) {
            int16_t k = pick(4) ? toward_food() : arrows[pick(4)];
            event("arrow", [&] { f.Form_KeyDown(k, 0); });
        } else if (r < 55) {
            int16_t k = others[pick(6)];
            event("key", [&] { f.Form_KeyDown(k, 0); });
            event("key up", [&] { f.Form_KeyUp(k, 0); });
        } else if (r < 62) {
            int16_t k = vk::f2;
            event("F2", [&] { f.Form_KeyDown(k, 0); });
            if (pick(2)) event("F2 up", [&] { f.Form_KeyUp(k, 0); });
        } else if (r < 66) {
            const auto& c = f.controls;
            // New, each level's item, Back, "my score".
            const int n = static_cast<int>(level_count);
            // One choice of n+3. A choice whose menu item is disabled does nothing, and no check
            // runs for it.
            const int m = pick(n + 3);
            if (m == 0 && c.MNUnew.enabled) event("New", [&] { f.MNUnew_Click(); });
            if (m >= 1 && m <= n && c.MNUlevel.enabled) {
                // Choices 1..n map to level rows 0..n-1.
                const auto row = static_cast<int16_t>(m - 1);
                event(levels[row].caption, [&] { f.MNUlevels_Click(row); });
            }
            if (m == n + 1 && c.MNUmenu.enabled) event("Back", [&] { f.MNUmenu_Click(); });
            if (m == n + 2 && c.MNUscore.enabled) {
                event("my score", [&] { f.MNUscore_Click(); });
                // Only five names, so lookups often hit names saved earlier.
                game.save.controls.name_txt.text = "Soak" + std::to_string(pick(5));
                int16_t enter = vk::enter;
                event("lookup", [&] { game.save.name_txt_KeyDown(enter, 0); });
                event("score Back", [&] { game.save.back_Click(); });
            }
        } else if (r < 68 && game.save.window.visible && game.save.controls.name_txt.visible) {
            game.save.controls.name_txt.text = "Soak" + std::to_string(pick(5));
            // The fake box answers yes or no at random, and its while_open hook advances the clock
            // by 0–299.
            message_box.answers = {pick(2) ? MessageBox::yes : MessageBox::no};
            message_box.while_open = [&] { clock.advance(pick(300)); };
            int16_t enter = vk::enter;
            event("name entered", [&] { game.save.name_txt_KeyDown(enter, 0); });
        } else {
            // Up to three tick intervals, bounds included; an interval of 100 gives 0..300.
            clock.advance(pick(3 * f.controls.Timer1.interval() + 1));
            check("time");
        }
    }
};

// Counts clock.fired entries whose second value is zero; the soak loop adds these to its tick
// total.
int tick_count(const VirtualClock& clock) {
    int n = 0;
    for (const auto& fired : clock.fired) n += fired.second == 0;
    return n;
}

}   // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomPlayKeepsTheInvariants() {
        // Ticks to run: SNAKE_SOAK_TICKS if set, else 60000.
        const long target =
            qEnvironmentVariableIsSet("SNAKE_SOAK_TICKS") ? qEnvironmentVariable("SNAKE_SOAK_TICKS").toLong() : 60000;
        Soak s;
        s.game.run([&] { s.game.Main(); });
        s.check("start");
        long ticks = 0, games = 0, meals = 0;
        while (ticks < target && s.failure.isEmpty()) {
            // Cleared first, so tick_count sees only what this event fired.
            s.clock.fired.clear();
            const int16_t score = s.game.module1.score;
            const bool was_playing = is_true(s.f.playing);
            s.random_event();
            ticks += tick_count(s.clock);
            // A game is counted when playing turns on during an event.
            if (!was_playing && is_true(s.f.playing)) ++games;
            // Counts events that raised the score, so several meals in one event count once.
            if (s.game.module1.score > score) ++meals;
        }
        QVERIFY2(s.failure.isEmpty(), qPrintable(s.failure));
        qInfo("%ld ticks, %ld games, %ld events with a meal", ticks, games, meals);
        // Makes sure the run really played, not only that nothing broke.
        QVERIFY(games > 10);
        QVERIFY(meals > 0);
    }
};

QTEST_APPLESS_MAIN(SoakTest)
#include "soak.moc"
