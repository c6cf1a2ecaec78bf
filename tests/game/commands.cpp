// Menu commands, keys and timers, on the virtual clock.
#include <QtTest>

#include "game/checked_arith.h"
#include "game/key_codes.h"
#include "support/fakes.h"

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    // With no level picked, New plays at the Medium settings (5 points, 100 ms), matching the
    // medium row of levels_data.
    void newGameAtTheTitleScreen() {
        TestGame t;
        t.new_game();
        auto& c = t.c();
        QCOMPARE(t.f.playing, kTrue);
        QCOMPARE(t.f.points, int16_t(5));
        QCOMPARE(t.f.dx, int16_t(1));
        QCOMPARE(t.f.dy, int16_t(0));
        QVERIFY(!c.BACKGROUND.visible);
        QVERIFY(c.point1.visible);
        // The food's first place is fixed, not drawn, so no random numbers need to be queued here.
        QCOMPARE(c.point1.left, 600.0f);
        QCOMPARE(c.point1.top, 960.0f);
        // While a game runs, only Back and Exit stay usable. New, Level and My score come back at
        // the title or after a loss.
        QVERIFY(!c.MNUnew.enabled && !c.MNUlevel.enabled && !c.MNUscore.enabled);
        QVERIFY(c.MNUmenu.enabled && c.MNUexit.enabled);
        // The first tick comes one interval after New.
        t.clock.advance(99);
        QCOMPARE(t.c().snake[8].left, 360.0f);
        t.clock.advance(1);
        QCOMPARE(t.c().snake[8].left, 1455.0f);
    }

    // Level numbers 1 to 3 pick the timer interval, the points per meal and the caption. The
    // checked level menu item must follow the same number.
    void levels_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("caption");
        QTest::newRow("easy") << 1 << 250 << 3 << "Easy";
        QTest::newRow("medium") << 2 << 100 << 5 << "Medium";
        QTest::newRow("hard") << 3 << 10 << 7 << "Hard";
    }
    void levels() {
        QFETCH(int, level);
        QFETCH(int, interval);
        QFETCH(int, points);
        QFETCH(QString, caption);
        TestGame t;
        t.level(caption.toStdString());
        auto& c = t.c();
        QCOMPARE(int(t.game.module1.level), level);
        QCOMPARE(c.Timer1.interval(), interval);
        QCOMPARE(int(t.f.points), points);
        QCOMPARE(QString::fromStdString(c.levellbl2.caption), caption);
        QCOMPARE(c.MNUlevels[0].checked, level == 1);
        QCOMPARE(c.MNUlevels[1].checked, level == 2);
        QCOMPARE(c.MNUlevels[2].checked, level == 3);
        // Picking a level at the title only sets values. It must not start the timer.
        QVERIFY(!c.Timer1.enabled());   // the title screen stays still
        // New applies the level again over the reloaded window.
        t.new_game();
        QCOMPARE(c.Timer1.interval(), interval);
        QCOMPARE(QString::fromStdString(c.levellbl2.caption), caption);
        QCOMPARE(c.MNUlevels[1].checked, level == 2);
        // The same 360 → 1455 jump as in newGameAtTheTitleScreen, timed to this level's interval.
        // For Hard: no move at 9 ms, a move at 10 ms.
        t.clock.advance(interval - 1);
        QCOMPARE(t.c().snake[8].left, 360.0f);
        t.clock.advance(1);
        QCOMPARE(t.c().snake[8].left, 1455.0f);
    }

    void newGameResetsAGrownSnakeAndKeepsVariables() {
        TestGame t;
        t.new_game();
        // Food placed so the meal comes on the 6th tick, as in the engine meal test. At Medium
        // this adds 2 segments.
        t.c().point1.left = 2010;
        t.c().point1.top = 2610;
        t.ticks(6);
        // The up turn uses this step's single turn, so can_turn is false when F2 comes.
        t.key_down(vk::up);
        QCOMPARE(t.f.added, int16_t(2));
        QCOMPARE(t.f.can_turn, kFalse);
        const int16_t head = t.f.head, tail = t.f.tail;
        t.press(vk::f2);
        auto& c = t.c();
        QCOMPARE(int(c.snake.size()), 9);
        for (int i = 0; i <= 8; ++i) {
            // The rebuilt snake is the starting one: 9 segments at Left 1320, 1200 … 360, with tag
            // equal to index. The two grown segments are gone.
            QCOMPARE(c.snake[i].left, 1320.0f - 120.0f * i);
            QCOMPARE(c.snake[i].tag, int16_t(i));
        }
        QCOMPARE(t.f.added, int16_t(0));
        QCOMPARE(t.game.module1.score, int16_t(0));
        QCOMPARE(c.score2lbl.caption, std::string("0"));
        QCOMPARE(t.f.dx, int16_t(1));
        QCOMPARE(t.f.dy, int16_t(0));
        // New does not touch can_turn, head or tail. The turn stays closed, so the down key below
        // is refused until a tick has run.
        QCOMPARE(t.f.can_turn, kFalse);   // kept: only a step opens a turn
        QCOMPARE(t.f.head, head);
        QCOMPARE(t.f.tail, tail);
        t.key_down(vk::down);
        QCOMPARE(t.f.dy, int16_t(0));
    }

    // After one tick a turn is open. Each row lists the keys pressed before the next tick and the
    // direction and turn state left after them.
    void oneTurnPerStep_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("canTurn");
        QTest::newRow("up then left") << QList<int>{vk::up, vk::left} << 0 << -1 << false;
        // Left while moving right is a reverse. It is refused and leaves the turn open, so the
        // next row's up still turns.
        QTest::newRow("reverse refused") << QList<int>{vk::left} << 1 << 0 << true;
        QTest::newRow("reverse then up") << QList<int>{vk::left, vk::up} << 0 << -1 << false;
        // Pressing the current direction still uses up the turn, so the up after it is refused.
        QTest::newRow("same direction uses the turn") << QList<int>{vk::right, vk::up} << 1 << 0 << false;
        // Key repeat sends the same key again. Only the first press counts, because it closes the
        // turn.
        QTest::newRow("held key") << QList<int>{vk::down, vk::down, vk::down} << 0 << 1 << false;
        QTest::newRow("down") << QList<int>{vk::down} << 0 << 1 << false;
        // 65 is a plain letter key. Neither it, space nor Alt steers or closes the turn.
        QTest::newRow("other keys") << QList<int>{vk::space, 65, vk::alt} << 1 << 0 << true;
    }
    void oneTurnPerStep() {
        QFETCH(QList<int>, keys);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, canTurn);
        TestGame t;
        t.new_game();
        t.ticks(1);
        for (int k : keys) t.key_down(static_cast<int16_t>(k));
        QCOMPARE(int(t.f.dx), dx);
        QCOMPARE(int(t.f.dy), dy);
        QCOMPARE(is_true(t.f.can_turn), canTurn);
    }

    // Two turns, one tick apart. The second key either turns 90 degrees from the first or is
    // refused as a reverse of it.
    void turnsFromEveryDirection_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("up, down refused") << int(vk::up) << int(vk::down) << 0 << -1;
        QTest::newRow("up, left") << int(vk::up) << int(vk::left) << -1 << 0;
        QTest::newRow("down, up refused") << int(vk::down) << int(vk::up) << 0 << 1;
        QTest::newRow("down, right") << int(vk::down) << int(vk::right) << 1 << 0;
    }
    void turnsFromEveryDirection() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, dx);
        QFETCH(int, dy);
        TestGame t;
        t.new_game();
        t.ticks(1);
        t.key_down(static_cast<int16_t>(first));
        t.ticks(1);
        t.key_down(static_cast<int16_t>(second));
        QCOMPARE(int(t.f.dx), dx);
        QCOMPARE(int(t.f.dy), dy);
    }

    // mask carries the modifier or keypad flags passed with the key. resumes tells whether the key
    // restarts the tick after P.
    void pauseAndResume_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("screen_reader");
        QTest::addColumn<bool>("resumes");
        // For every player: P, and the keys that hand the keyboard to the menus.
        for (bool reader : {false, true}) {
            const char* with = reader ? ", screen reader" : "";
            // P again keeps the game paused, and Alt or F10 hand the keyboard to the menus. None
            // of these resume, with or without a screen reader.
            QTest::addRow("P%s", with) << int(vk::p) << 0 << reader << false;
            QTest::addRow("Alt%s", with) << int(vk::alt) << 0 << reader << false;
            QTest::addRow("F10%s", with) << int(vk::f10) << 0 << reader << false;
            // Keys to play resume, with a screen reader too.
            QTest::addRow("space%s", with) << int(vk::space) << 0 << reader << true;
            QTest::addRow("letter%s", with) << 65 << 0 << reader << true;
            QTest::addRow("Ctrl+letter%s", with) << 65 << int(key_mask::ctrl) << reader << true;
            QTest::addRow("F5%s", with) << 116 << 0 << reader << true;
            QTest::addRow("arrow%s", with) << int(vk::up) << 0 << reader << true;
            QTest::addRow("Enter%s", with) << int(vk::enter) << 0 << reader << true;
            // A screen reader's keys resume only when none runs.
            QTest::addRow("Shift alone%s", with) << int(vk::shift) << int(key_mask::shift) << reader << !reader;
            QTest::addRow("Ctrl alone%s", with) << int(vk::control) << int(key_mask::ctrl) << reader << !reader;
            QTest::addRow("Insert%s", with) << int(vk::insert) << 0 << reader << !reader;
            QTest::addRow("Caps Lock%s", with) << int(vk::caps_lock) << 0 << reader << !reader;
            QTest::addRow("Tab%s", with) << int(vk::tab) << 0 << reader << !reader;
            QTest::addRow("Escape%s", with) << int(vk::escape) << 0 << reader << !reader;
            // The keypad's 5 with Num Lock off arrives as an unknown key with the keypad flag.
            QTest::addRow("keypad 5%s", with) << int(vk::unknown_key) << int(key_mask::keypad) << reader << !reader;
            QTest::addRow("keypad Enter%s", with) << int(vk::enter) << int(key_mask::keypad) << reader << !reader;
        }
    }
    void pauseAndResume() {
        QFETCH(int, key);
        QFETCH(int, mask);
        QFETCH(bool, screen_reader);
        QFETCH(bool, resumes);
        TestGame t;
        t.game.screen_reader_running = screen_reader;
        t.new_game();
        t.ticks(2);
        t.key_down(vk::p);
        QVERIFY(t.c().Label1.visible);
        QCOMPARE(t.c().Label1.caption, std::string("Game paused!"));
        const float front = t.by_order(0).left;
        // Five ticks' worth of time with the timer off. The front must not move.
        t.ticks(5);
        QCOMPARE(t.by_order(0).left, front);
        t.key_down(static_cast<int16_t>(key), static_cast<int16_t>(mask));
        QCOMPARE(t.c().Timer1.enabled(), resumes);
        QCOMPARE(t.c().Label1.visible, !resumes);
        // One Medium interval. A resumed game steps once: an arrow turns the front up off row
        // 2640, and other keys move its Left. A game still paused leaves both as they were.
        t.clock.advance(100);
        QCOMPARE(t.by_order(0).left != front || t.by_order(0).top != 2640.0f, resumes);
    }

    // The keypad's arrows (Num Lock off) steer a player without a screen
    // reader; with one they are its review keys, and the snake goes on.
    void keypadArrowsSteerOnlyWithoutAScreenReader_data() {
        QTest::addColumn<bool>("screen_reader");
        QTest::newRow("no screen reader") << false;
        QTest::newRow("screen reader") << true;
    }
    void keypadArrowsSteerOnlyWithoutAScreenReader() {
        QFETCH(bool, screen_reader);
        TestGame t;
        t.game.screen_reader_running = screen_reader;
        t.new_game();
        t.ticks(1);
        t.key_down(vk::up, key_mask::keypad);
        // With a screen reader the keypad up is ignored entirely. The direction stays right and
        // the turn stays open.
        QCOMPARE(t.f.dy, int16_t(screen_reader ? 0 : -1));
        QCOMPARE(t.f.can_turn, screen_reader ? kTrue : kFalse);
    }

    // The snake never moves while the menus hold the keyboard: opening them
    // in a game pauses it as P does, once; at the title screen nothing
    // changes.
    void openingTheMenusPausesAGame() {
        TestGame t;
        // At the title there is no game to pause, so the label stays hidden.
        t.menu(&Form1::menus_opened);
        QVERIFY(!t.c().Label1.visible);
        t.new_game();
        t.ticks(2);
        t.told.clear();
        t.menu(&Form1::menus_opened);
        QVERIFY(t.c().Label1.visible);
        QCOMPARE(t.c().Label1.caption, std::string("Game paused!"));
        QVERIFY(!t.c().Timer1.enabled());
        // A second opening while paused must not announce the pause again. The told list keeps a
        // single entry.
        t.menu(&Form1::menus_opened);   // already paused: said once
        QCOMPARE(t.told, std::vector<std::string>({"Game paused!"}));
        const float front = t.by_order(0).left;
        t.clock.advance(1000);
        QCOMPARE(t.by_order(0).left, front);
        // Space resumes here as after P, so the menu pause is the same pause state.
        t.key_down(vk::space);
        QVERIFY(t.c().Timer1.enabled());
    }

    // The game waits when the player leaves it, as P pauses it; coming back
    // it is still paused.
    void leavingTheWindowPausesAGame() {
        TestGame t;
        // Form_Deactivate is run inside t.game.run like the other events.
        t.game.run([&] { t.f.Form_Deactivate(); });
        QVERIFY(!t.c().Label1.visible);   // no game: nothing to pause
        t.new_game();
        t.ticks(2);
        t.told.clear();
        t.game.run([&] { t.f.Form_Deactivate(); });
        QVERIFY(t.c().Label1.visible && !t.c().Timer1.enabled());
        QCOMPARE(t.told, std::vector<std::string>({"Game paused!"}));
        const float front = t.by_order(0).left;
        t.clock.advance(5000);
        QCOMPARE(t.by_order(0).left, front);
        // Leaving pauses but does not end the game: playing stays true.
        QCOMPARE(t.f.playing, kTrue);
    }

    void heldKeyKeepsTheTickPeriod() {
        TestGame t;
        t.new_game();
        // The tick at 100 ms has fired. The next is due at 200.
        t.clock.advance(150);
        QCOMPARE(int(t.clock.fired.size()), 1);
        // Each repeat enables a timer that is already running. If that restarted its period, the
        // next tick would come at 250 and the check below would see one fire.
        for (int i = 0; i < 10; ++i) t.key_down(vk::right);   // key repeat enables the running timer
        t.clock.advance(50);
        QCOMPARE(int(t.clock.fired.size()), 2);
        QCOMPARE(t.clock.fired.back().first, int64_t(200));
    }

    void pauseAfterALossOnlyChangesTheText() {
        TestGame t;
        t.new_game();
        // At Medium the front reaches the right wall on the 24th tick.
        t.ticks(24);
        QCOMPARE(t.f.playing, kFalse);
        t.key_down(vk::p);
        QCOMPARE(t.c().Label1.caption, std::string("Game paused!"));
        // After a loss, a key that would resume a paused game must neither start the timer nor
        // steer.
        t.key_down(vk::up);
        QVERIFY(!t.c().Timer1.enabled());
        QCOMPARE(t.f.dy, int16_t(0));
    }

    void f2StartsOneGameAtTheRelease() {
        TestGame t;
        t.new_game();
        t.ticks(3);
        // Repeated F2 downs only mark F2 as held. snake[8] still at 1455 after 3 ticks shows the
        // snake has not been rebuilt.
        for (int i = 0; i < 20; ++i) t.key_down(vk::f2);   // held down: repeats
        QCOMPARE(t.c().snake[8].left, 1455.0f);            // not yet restarted
        int16_t other = vk::left;
        // The new game starts on the first key release after F2 goes down, even if it is another
        // key's. snake[8] back at 360 is the rebuilt start.
        t.key_up(other);   // another key's release starts it
        QCOMPARE(t.c().snake[8].left, 360.0f);
        t.ticks(2);
        const float moved = t.c().snake[8].left;
        // The flag was cleared by the earlier release, so F2's own release starts nothing a second
        // time.
        t.key_up(vk::f2);   // F2's own release: nothing
        QCOMPARE(t.c().snake[8].left, moved);
        QCOMPARE(t.f.f2_down, kFalse);
    }

    void f2WhilePausedResumesThenRestarts() {
        TestGame t;
        t.new_game();
        t.ticks(2);
        t.key_down(vk::p);
        // F2 down acts like any resuming key first. The restart still waits for the release.
        t.key_down(vk::f2);
        QVERIFY(t.c().Timer1.enabled());
        QVERIFY(!t.c().Label1.visible);
        t.key_up(vk::f2);
        QCOMPARE(t.c().snake[8].left, 360.0f);
    }

    void backReturnsToTheTitleAndEndsTheGame() {
        TestGame t;
        t.new_game();
        t.c().point1.left = 2010;
        t.c().point1.top = 2610;
        // Six ticks with a meal on the 6th give score 5 at Medium. The clock records 6 fires.
        t.ticks(6);
        t.key_down(vk::p);
        t.menu(&Form1::MNUmenu_Click);
        auto& c = t.c();
        QVERIFY(c.BACKGROUND.visible);
        QVERIFY(!c.point1.visible);
        QVERIFY(!c.Timer1.enabled());
        // Back keeps the last score showing on the title.
        QCOMPARE(c.score2lbl.caption, std::string("5"));
        QVERIFY(c.Label1.visible);   // "Game paused!" stays in front of the title
        QVERIFY(c.MNUnew.enabled && c.MNUlevel.enabled && c.MNUscore.enabled && !c.MNUmenu.enabled);
        QCOMPARE(t.f.dx, int16_t(0));
        QCOMPARE(t.f.dy, int16_t(0));
        QCOMPARE(t.f.playing, kFalse);
        // No key can bring the game back to life behind the title picture.
        t.key_down(vk::space);
        t.key_down(vk::up);
        QVERIFY(!c.Timer1.enabled());
        t.clock.advance(1000);
        // Still 6 fires after 1000 ms: no tick ran after Back.
        QCOMPARE(int(t.clock.fired.size()), 6);
    }

    void myScoreOpensTheLookup() {
        TestGame t;
        t.new_game();
        // The loss opens the score window in its after-loss mode. The text typed there must not
        // carry over into the look-up.
        t.ticks(24);   // lost: score window open for a name
        t.type_name("half typed");
        t.menu(&Form1::MNUscore_Click);
        auto& s = t.game.save;
        QVERIFY(t.game.module1.save_mode == SaveMode::look_up);
        QVERIFY(!t.f.window.visible);
        QVERIFY(s.window.visible);
        QCOMPARE(s.controls.name_txt.text, std::string());
        QVERIFY(s.controls.name_txt.visible);
        // Loaded after the loss, and still asking as a look-up asks.
        QCOMPARE(s.controls.title.caption, std::string("What is your name?"));
        // Back from the score window shows the main window again and hides the score window.
        t.game.run([&] { s.back_Click(); });
        QVERIFY(t.f.window.visible);
        QVERIFY(!s.window.visible);
    }

    void firstLoadFromTheMenuAsksForTheName() {
        TestGame t;
        t.menu(&Form1::MNUscore_Click);
        QCOMPARE(t.game.save.controls.title.caption, std::string("What is your name?"));
    }

    void closeBoxes() {
        TestGame t;
        t.menu(&Form1::MNUscore_Click);
        // Closing the score window by its box unloads it and brings back the main window.
        t.game.run([&] { t.game.save.close_box(); });
        QVERIFY(!t.game.save.window.loaded);
        QVERIFY(t.f.window.visible);   // never left with no window on screen
        // Unloaded: the next opening loads it again, with the heading of its mode.
        t.new_game();
        t.ticks(24);
        // The after-loss heading differs from the look-up one, so a stale heading would show if
        // the reload kept the mode from the look-up.
        QCOMPARE(t.game.save.controls.title.caption, std::string("enter you name"));
        // The main window's close box ends the whole program and hides both windows.
        t.game.run([&] { t.f.close_box(); });
        QVERIFY(t.program.ended);
        QVERIFY(t.game.ended());
        QVERIFY(!t.f.window.visible && !t.game.save.window.visible);
    }

    void exitDuringAGameStoresNothing() {
        TestGame t;
        t.new_game();
        t.ticks(3);
        t.menu(&Form1::MNUexit_Click);
        QVERIFY(t.program.ended);
        // Exiting mid-game writes nothing to the score store and stops the tick.
        QCOMPARE(t.store.writes, 0);
        const float front = t.by_order(0).left;
        t.clock.advance(1000);
        QCOMPARE(t.by_order(0).left, front);
    }

    void ticksGoOnWhileTheQuestionIsOpen() {
        TestGame t;
        t.new_game();
        t.ticks(24);
        // New while the score window waits starts the snake again; the window stays open for the
        // name.
        t.new_game();   // a new game starts while the score window waits
        t.type_name("Ann");
        // While the save question is open, 500 ms pass. At Medium that is 5 ticks: 1320 + 5*135 =
        // 1995. The question is asked once.
        t.message_box.while_open = [&] { t.clock.advance(500); };
        t.score_key(vk::enter);
        QCOMPARE(t.by_order(0).left, 1320.0f + 5 * 135.0f);
        QCOMPARE(int(t.message_box.asked.size()), 1);
    }
};

// Runs the slots without creating a QApplication. Time moves only through t.clock.
QTEST_APPLESS_MAIN(CommandsTest)
#include "commands.moc"
