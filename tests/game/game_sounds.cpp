// The game's sounds on the virtual clock: cues at its events, the guide while
// a game runs, silence on the title screen and in a pause, the switches.
#include <QtTest>

#include <algorithm>

#include "game/checked_arith.h"
#include "game/key_codes.h"
#include "support/fakes.h"

namespace {
using Names = std::vector<std::string>;

// Clips played from `from_ms` on.
Names since(const TestGame& t, int64_t from_ms) {
    Names n;
    for (const auto& p : t.sound.played) {
        if (p.at_ms >= from_ms) n.push_back(p.clip.name);
    }
    return n;
}
int count(const Names& n, const std::string& name) { return static_cast<int>(std::count(n.begin(), n.end(), name)); }

// The louder ear of a clip: -1 left, 1 right.
int louder_ear(const Clip& c) {
    double l = 0, r = 0;
    for (size_t i = 0; i < c.frames(); ++i) l += std::abs(c.samples[2 * i]), r += std::abs(c.samples[2 * i + 1]);
    return l > r ? -1 : 1;
}

void guide_on(TestGame& t) { t.game.sounds.set_guide(true); }
}   // namespace

class GameSoundsTest : public QObject {
    Q_OBJECT
private slots:
    void titleScreenIsSilent() {
        TestGame t;
        guide_on(t);
        t.clock.advance(10000);
        QVERIFY(t.sound.played.empty());
        // P on the title screen shows the pause's words, but no game pauses.
        t.press(vk::p);
        QVERIFY(t.sound.played.empty());
    }

    void cuesAtTheGamesEvents() {
        TestGame t;
        t.game.module1.level = 1;
        t.new_game();
        QCOMPARE(t.sound.names(), Names{"new game"});
        // Food on the way: eaten at the third step.
        t.c().point1.left = 1650;
        t.c().point1.top = 2610;
        t.ticks(3);
        QCOMPARE(t.sound.names(), (Names{"new game", "meal"}));
        QCOMPARE(t.sound.played.back().at_ms, t.clock.now());
        // Guide off: nothing between the events.
        t.ticks(10);
        QCOMPARE(t.sound.names().size(), size_t(2));
        t.ticks(20);   // into the right wall
        QCOMPARE(t.f.playing, kFalse);
        QCOMPARE(t.sound.names().back(), std::string("lost: wall"));
    }

    void bodyLossHasItsOwnCue() {
        TestGame t;
        t.turn_into_the_body();
        t.clock.advance(1000);
        QCOMPARE(t.f.playing, kFalse);
        QCOMPARE(t.sound.names().back(), std::string("lost: body"));
        QCOMPARE(count(t.sound.names(), "lost: wall"), 0);
    }

    void pauseIsSilent() {
        TestGame t;
        guide_on(t);
        t.new_game();
        t.ticks(5);
        t.press(vk::p);
        QCOMPARE(t.sound.names().back(), std::string("paused"));
        const int64_t paused_at = t.clock.now();
        t.clock.advance(10000);
        QVERIFY(since(t, paused_at + 1).empty());
        t.press(vk::space);
        QCOMPARE(t.sound.names().back(), std::string("resumed"));
        t.ticks(3);
        QVERIFY(count(since(t, paused_at + 1), "beacon") > 0);
    }

    void guideFromTheFirstStep() {
        TestGame t;
        guide_on(t);
        t.game.module1.level = 1;
        t.new_game();
        t.ticks(1);
        const Names n = t.sound.names();
        QCOMPARE(n, (Names{"new game", "beacon"}));
        // The food stands left of the head at a game's start.
        QCOMPARE(louder_ear(t.sound.played.back().clip), -1);
        // Heading right into the wall: warned two steps ahead, and a turn
        // at the last step saves the game.
        t.ticks(20);
        QCOMPARE(t.sound.names().back(), std::string("warning: wall"));
        t.ticks(1);
        QCOMPARE(t.sound.names().back(), std::string("warning: wall"));
        QCOMPARE(t.f.playing, kTrue);
        t.key_down(vk::up);
        t.ticks(3);
        QCOMPARE(t.f.playing, kTrue);
        QVERIFY(t.sound.names().back() != "warning: wall");
    }

    void guideBeaconsFollowTheLevel_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("easy") << 1;
        QTest::newRow("medium") << 2;
        QTest::newRow("hard") << 3;
    }
    void guideBeaconsFollowTheLevel() {
        QFETCH(int, level);
        TestGame t;
        guide_on(t);
        t.game.module1.level = static_cast<int16_t>(level);
        t.new_game();
        t.c().point1.left = 600;   // far from the snake's row: no meal
        t.c().point1.top = 1200;
        t.clock.advance(1000);
        // Between one and four beacons a second, whatever the step.
        const int beacons = count(t.sound.names(), "beacon");
        QVERIFY2(beacons >= 1 && beacons <= 5, std::to_string(beacons).c_str());
    }

    void switches() {
        TestGame t;
        t.press(vk::f7);
        QCOMPARE(t.told.back(), std::string("Sound off"));
        t.press(vk::f8);
        QCOMPARE(t.told.back(), std::string("Play by ear on"));
        t.new_game();
        t.ticks(1);
        QCOMPARE(t.sound.names(), Names{"beacon"});
        t.press(vk::f8);
        QCOMPARE(t.told.back(), std::string("Play by ear off"));
        t.ticks(10);
        QCOMPARE(t.sound.names(), Names{"beacon"});
        QCOMPARE(t.f.playing, kTrue);
        // In a pause the switch resumes, as every other key does.
        t.press(vk::p);
        t.press(vk::f7);
        QCOMPARE(t.told.back(), std::string("Game resumed"));
        QVERIFY(!t.c().Label1.visible);
        QVERIFY(t.c().Timer1.enabled());
        QVERIFY(t.game.sounds.cues_on());
        QCOMPARE(t.sound.names().back(), std::string("resumed"));
    }

    void switchIsRemembered() {
        TestGame t;
        int told = 0;
        t.game.sounds.on_switch = [&] { ++told; };
        t.press(vk::f7);
        t.press(vk::f8);
        QCOMPARE(told, 2);
    }
};

QTEST_APPLESS_MAIN(GameSoundsTest)
#include "game_sounds.moc"
