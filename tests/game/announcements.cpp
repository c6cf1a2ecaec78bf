// What a player who does not see the screen is told as it happens: the
// start of a game, the pause and the resume, each meal, the loss, a
// look-up's result, and what the save question is about.
#include <QtTest>

#include "game/checked_arith.h"
#include "game/key_codes.h"
#include "scores/score_table.h"
#include "support/fakes.h"

namespace {

using Told = std::vector<std::string>;

// A meal in the next tick: the food just above the front's row, where the
// second meal test finds it.
void meal_ahead(TestGame& t) {
    const Segment& front = t.by_order(0);
    t.c().point1.left = front.left + 15;
    t.c().point1.top = front.top - 30;
    t.ticks(1);
}

QString joined(const Told& told) {
    QStringList all;
    for (const std::string& s : told) all << QString::fromStdString(s);
    return all.join(" | ");
}

}   // namespace

class AnnouncementsTest : public QObject {
    Q_OBJECT
private slots:
    void aGameFromStartToLoss() {
        TestGame t;
        t.level("Easy");
        t.press(vk::f2);
        t.ticks(1);
        meal_ahead(t);
        t.key_down(vk::p);
        t.key_down(vk::alt);   // goes to the menus; the game stays paused
        t.key_down(vk::space);
        t.ticks(40);   // on into the right wall
        QCOMPARE(joined(t.told), joined({"New game, level Easy", "Score 3", "Game paused!", "Game resumed",
                                         "You lost! Final score 3. (F2 for a new game)"}));
    }

    // Keys that change nothing a player would notice tell nothing.
    void keysTellOnlyWhatTheyChange_data() {
        QTest::addColumn<int>("situation");   // 0 running, 1 paused, 2 title screen, 3 after a loss
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("told");
        QTest::newRow("running, space") << 0 << int(vk::space) << "";
        QTest::newRow("running, an arrow") << 0 << int(vk::up) << "";
        QTest::newRow("running, P") << 0 << int(vk::p) << "Game paused!";
        QTest::newRow("paused, P again") << 1 << int(vk::p) << "Game paused!";
        QTest::newRow("paused, Alt") << 1 << int(vk::alt) << "";
        QTest::newRow("paused, an arrow") << 1 << int(vk::up) << "Game resumed";
        QTest::newRow("paused, F2") << 1 << int(vk::f2) << "Game resumed | New game, level Medium";
        QTest::newRow("title screen, P") << 2 << int(vk::p) << "Game paused!";
        QTest::newRow("title screen, space") << 2 << int(vk::space) << "";
        QTest::newRow("after a loss, space") << 3 << int(vk::space) << "";
    }
    void keysTellOnlyWhatTheyChange() {
        QFETCH(int, situation);
        QFETCH(int, key);
        QFETCH(QString, told);
        TestGame t;
        if (situation != 2) t.new_game();
        t.ticks(2);
        if (situation == 1) t.key_down(vk::p);
        if (situation == 3) t.ticks(30);
        t.told.clear();
        t.press(static_cast<int16_t>(key));
        QCOMPARE(joined(t.told), told);
    }

    void aLossTellsTheFinalScore() {
        TestGame t;
        t.level("Hard");
        t.new_game();
        t.ticks(1);
        meal_ahead(t);
        meal_ahead(t);
        t.told.clear();
        t.ticks(40);
        QCOMPARE(joined(t.told), QString("You lost! Final score 14. (F2 for a new game)"));
    }

    void lookUpsAreTold_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::newRow("found, typed in capitals") << "ALICE"
                                                  << "ALICE: 10, Easy";
        QTest::newRow("not found") << "Bob"
                                   << "No score saved for Bob";
        QTest::newRow("empty box: nothing looked up") << ""
                                                      << "";
    }
    void lookUpsAreTold() {
        QFETCH(QString, typed);
        QFETCH(QString, told);
        TestGame t;
        QVERIFY(save_entry(t.store, "alice", "10", "Easy").empty());
        t.menu(&Form1::MNUscore_Click);
        t.told.clear();
        t.type_name(typed.toStdString());
        t.score_key(vk::enter);
        QCOMPARE(joined(t.told), told);
    }

    void theQuestionNamesTheEntryItAsksAbout() {
        TestGame t;
        t.new_game();
        t.ticks(1);
        meal_ahead(t);
        t.ticks(40);
        t.type_name("Cy");
        t.score_key(vk::enter);
        QCOMPARE(t.message_box.asked.front().first, std::string("Would you like to save this score?"));
        QCOMPARE(t.message_box.spoken, std::vector<std::string>{"Cy: 5, Medium. Would you like to save this score?"});
    }
};

QTEST_MAIN(AnnouncementsTest)
#include "announcements.moc"
