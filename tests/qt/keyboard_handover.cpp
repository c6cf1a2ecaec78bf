// Which window may take the keyboard back from the one the game gave it to:
// a request made on another's behalf is turned down while the game's choice
// is on the screen; a click in the window is the player's, and stands.
#include <QtTest>
#include <QWidget>

#include "qt/keyboard_handover.h"

class KeyboardHandoverTest : public QObject {
    Q_OBJECT

private slots:
    void aLateRequestDoesNotTakeTheKeyboardBack_data() {
        QTest::addColumn<QString>("before");   // what happened before the request
        QTest::addColumn<bool>("turned_down");
        QTest::newRow("the game gave it to the main window") << "main" << true;
        QTest::newRow("to the main window, which is hidden since") << "main, hidden" << false;
        QTest::newRow("to the main window, which is minimized since") << "main, minimized" << false;
        QTest::newRow("to this window") << "this" << false;
        QTest::newRow("to the main window, then the player clicked here") << "main, click" << false;
    }
    void aLateRequestDoesNotTakeTheKeyboardBack() {
        QFETCH(QString, before);
        QFETCH(bool, turned_down);
        QWidget main, scores;
        main.show();
        scores.show();
        keyboard_handover::given_to(before == "this" ? scores : main);
        if (before.endsWith("hidden")) main.hide();
        if (before.endsWith("minimized")) main.showMinimized();
        if (before.endsWith("click")) QVERIFY(!keyboard_handover::turns_down(scores, false));
        QCOMPARE(keyboard_handover::turns_down(scores, true), turned_down);
    }
};

QTEST_MAIN(KeyboardHandoverTest)
#include "keyboard_handover.moc"
