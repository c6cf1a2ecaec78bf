// The main window's keyboard: whichever way the window comes back, the game
// has the keys; Escape and F10 always leave the menu bar; the menu bar shows
// where the keys are while it has them.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include "qt/game_keyboard.h"
#include "qt/name_box.h"
#include "support/qt_test_game.h"

namespace {

// A key as the keyboard sends it, to whatever has the keyboard now.
void type(QtTestGame& t, Qt::Key key) {
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    if (!to) to = &t.main();
    QTest::keyClick(to, key);
}

void activate(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QMenuBar* bar(QtTestGame& t) { return t.main().menuBar(); }

bool paused(QtTestGame& t) { return t.c().Label1.visible && !t.c().Timer1.enabled(); }

// The game has the keyboard: F2 starts a game, P pauses it.
void keys_reach_the_game(QtTestGame& t) {
    QVERIFY(!t.main().keyboard()->menus_have_keyboard());
    QCOMPARE(t.main().focusWidget(), static_cast<QWidget*>(t.main().playfield()));
    type(t, Qt::Key_F2);
    QCOMPARE(t.f.playing, kTrue);
    type(t, Qt::Key_P);
    QVERIFY(paused(t));
}

// The menu bar's pixels, as drawn now.
QImage bar_image(QtTestGame& t) { return bar(t)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

int differences(const QImage& a, const QImage& b, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// F10, Right, Right, Enter: "my score", which hides the main window; then
// Back, or the score window's close box.
void look_up_from_the_keyboard(QtTestGame& t, bool close_box) {
    for (Qt::Key k : {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}) type(t, k);
    QVERIFY(!t.main().isVisible());
    QVERIFY(t.scores().isVisible());
    close_box ? void(t.scores().close()) : QTest::keyClick(t.scores().back_button(), Qt::Key_Return);
}

// Alt in play hands the keyboard to the menus, then the game is lost; then
// Back, or a name and the question answered.
void lose_with_the_menus_holding_the_keyboard(QtTestGame& t, bool answer_question) {
    type(t, Qt::Key_F2);
    type(t, Qt::Key_Alt);
    QVERIFY(t.main().keyboard()->menus_have_keyboard());
    t.game.run([&] { t.f.game_over(); });
    QVERIFY(t.scores().isVisible());
    activate(t.scores());
    if (!answer_question) {
        QTest::keyClick(t.scores().back_button(), Qt::Key_Return);
        return;
    }
    t.message_box.answers = {MessageBox::no};
    QTest::keyClick(t.scores().back_button(), Qt::Key_Tab);
    QTest::keyClicks(t.scores().name_box(), "Ann");
    QTest::keyClick(t.scores().name_box(), Qt::Key_Return);
    QCOMPARE(t.message_box.asked.size(), size_t(1));
}

}   // namespace

class GameKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void theGameHasTheKeysWhenTheWindowComesBack_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("my score from the keyboard, then Back") << "my score";
        QTest::newRow("Alt in play, a loss, then Back") << "loss";
        QTest::newRow("a loss, the question answered") << "question";
        QTest::newRow("my score, then the score window's close box") << "close box";
    }
    void theGameHasTheKeysWhenTheWindowComesBack() {
        QFETCH(QString, way);
        QtTestGame t;
        activate(t.main());
        if (way == "my score" || way == "close box") {
            look_up_from_the_keyboard(t, way == "close box");
        } else {
            lose_with_the_menus_holding_the_keyboard(t, way == "question");
        }
        QVERIFY(t.main().isVisible());
        activate(t.main());
        keys_reach_the_game(t);
    }

    void escapeAndF10LeaveTheMenuBarWithNoMenuOpen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keyboard_mode");
        QTest::newRow("Escape, menus from F10") << int(Qt::Key_Escape) << true;
        QTest::newRow("F10, menus from F10") << int(Qt::Key_F10) << true;
        // The bar holding the focus though it forgot it had the keyboard.
        QTest::newRow("Escape, bar with the focus only") << int(Qt::Key_Escape) << false;
        QTest::newRow("F10, bar with the focus only") << int(Qt::Key_F10) << false;
    }
    void escapeAndF10LeaveTheMenuBarWithNoMenuOpen() {
        QFETCH(int, key);
        QFETCH(bool, keyboard_mode);
        QtTestGame t;
        activate(t.main());
        keyboard_mode ? type(t, Qt::Key_F10) : bar(t)->setFocus(Qt::OtherFocusReason);
        QVERIFY(t.main().keyboard()->menus_have_keyboard());
        type(t, Qt::Key(key));
        QVERIFY(!bar(t)->activeAction());
        keys_reach_the_game(t);
    }

    void f10InAnOpenMenuClosesItAndLeaves() {
        QtTestGame t;
        activate(t.main());
        for (Qt::Key k : {Qt::Key_F10, Qt::Key_Right, Qt::Key_Down}) type(t, k);
        auto* level = t.main().findChild<QMenu*>("MNUlevel_menu");
        QVERIFY(level && level->isVisible());
        type(t, Qt::Key_F10);
        QVERIFY(!level->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(t.c().levellbl2.caption, std::string("Medium"));
        keys_reach_the_game(t);
    }

    void theMenuBarShowsWhereTheKeysAre_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("dark");
        QTest::newRow("F10") << int(Qt::Key_F10) << false;
        QTest::newRow("Alt") << int(Qt::Key_Alt) << false;
        QTest::newRow("F10, dark palette") << int(Qt::Key_F10) << true;
        QTest::newRow("Alt, dark palette") << int(Qt::Key_Alt) << true;
    }
    void theMenuBarShowsWhereTheKeysAre() {
        QFETCH(int, key);
        QFETCH(bool, dark);
        const QPalette saved = QApplication::palette();
        if (dark) {
            QPalette p(QColor(45, 45, 45));   // a dark window colour, Qt derives the rest
            p.setColor(QPalette::WindowText, Qt::white);
            p.setColor(QPalette::ButtonText, Qt::white);
            p.setColor(QPalette::Highlight, QColor(42, 130, 218));
            QApplication::setPalette(p);
        }
        QtTestGame t;
        activate(t.main());
        QMenuBar* menus = t.main().menuBar();
        const QRect item = menus->actionGeometry(t.main().findChild<QAction*>("MNUnew"));
        const QRect other = menus->actionGeometry(t.main().findChild<QAction*>("MNUexit"));
        const qreal r = menus->devicePixelRatioF();
        const auto device = [r](const QRect& l) { return QRectF(l.topLeft() * r, l.size() * r).toAlignedRect(); };
        const QImage before = bar_image(t);
        type(t, Qt::Key(key));
        QVERIFY(t.main().keyboard()->menus_have_keyboard());
        const QImage lit = bar_image(t);
        // Most of the title's box changes colour; the other titles stay.
        const QRect box = device(item).intersected(lit.rect());
        QVERIFY2(differences(before, lit, box) > box.width() * box.height() / 2,
                 qPrintable(QString::number(differences(before, lit, box))));
        QCOMPARE(differences(before, lit, device(other).intersected(lit.rect())), 0);
        type(t, Qt::Key_Escape);
        QCOMPARE(differences(before, bar_image(t), box), 0);
        QApplication::setPalette(saved);
    }

    // The snake never moves while the menus have the keyboard: F10 in a
    // game pauses it and says so before the menus take the keys; Escape
    // leaves it paused, and a key of the game's goes on.
    void theMenusPauseAGame_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("F10") << int(Qt::Key_F10);
        QTest::newRow("Alt") << int(Qt::Key_Alt);
    }
    void theMenusPauseAGame() {
        QFETCH(int, key);
        QtTestGame t;
        activate(t.main());
        type(t, Qt::Key_F2);
        QVERIFY(t.c().Timer1.enabled());
        type(t, Qt::Key(key));
        QVERIFY(t.main().keyboard()->menus_have_keyboard());
        QVERIFY(paused(t));
        QCOMPARE(notifications_of(t.main()).last(), QString("Game paused!"));
        type(t, Qt::Key_Escape);
        QVERIFY(!t.main().keyboard()->menus_have_keyboard());
        QVERIFY(paused(t));
        // In the pause, the menu keys keep it paused too.
        type(t, Qt::Key(key));
        QVERIFY(paused(t));
        type(t, Qt::Key_Escape);
        type(t, Qt::Key_Space);
        QVERIFY(!paused(t) && t.c().Timer1.enabled());
    }

    // The game waits when the player goes to another window, and tells of
    // the pause when they come back.
    void leavingTheGamePausesIt() {
        QtTestGame t;
        activate(t.main());
        type(t, Qt::Key_F2);
        QWidget other;
        other.show();
        activate(other);
        QVERIFY(paused(t));
        QVERIFY(!notifications_of(t.main()).contains("Game paused!"));
        activate(t.main());
        QCOMPARE(notifications_of(t.main()).last(), QString("Game paused!"));
    }

    // A loss while the player is in another window leaves them the keyboard:
    // the score window opens without taking it, and the loss is told when
    // they come back.
    void aLossWhileAwayTakesNoKeyboard() {
        QtTestGame t;
        activate(t.main());
        type(t, Qt::Key_F2);
        QWidget other;
        auto* box = new NameBox(&other);
        other.show();
        activate(other);
        box->setFocus();
        t.game.run([&] { t.f.game_over(); });
        QVERIFY(t.scores().isVisible());
        QVERIFY(t.scores().testAttribute(Qt::WA_ShowWithoutActivating));
        const QString lost = "You lost! Final score 0. (F2 for a new game)";
        const auto told = [&] {
            return notifications_of(t.main()).count(lost) + notifications_of(t.scores()).count(lost);
        };
        // The offscreen platform activates every window it shows; a window
        // system with a window manager leaves the keyboard where it is.
        if (QApplication::activeWindow() == &other) {
            QTest::keyClicks(QApplication::focusWidget(), "milk");
            QCOMPARE(box->text(), QString("milk"));
            QCOMPARE(t.scores().name_box()->text(), QString());
            QCOMPARE(told(), 0);
        }
        activate(t.main());
        QCOMPARE(told(), 1);
    }

    void keysOfOtherWindowsAreNotTheGames() {
        QtTestGame t;
        // A window of the program that is not the main window: P typed there
        // is no pause.
        QWidget other;
        auto* box = new NameBox(&other);
        other.show();
        activate(other);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_P);
        QVERIFY(!t.c().Label1.visible);
        QCOMPARE(box->text(), QString("p"));
    }
};

QTEST_MAIN(GameKeyboardTest)
#include "game_keyboard.moc"
