// The main window on real Qt: what it paints, its menus and its keys, with
// the real timers driving the game. Also runs at a device pixel ratio of 2.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "support/qt_test_game.h"

namespace {

// Dark pixels inside a rectangle given in twips.
int dark_pixels(QtTestGame& t, const QImage& image, const Box& box) {
    // Converts the twip box to logical pixels and scales corner and size by the device pixel
    // ratio. toAlignedRect rounds outward so partly covered pixels count, and the clip keeps
    // pixelColor inside the image. At ratio 2, a box 3.5 px from the left and 10 px wide covers
    // columns 7 to 26.
    const QRect r = QRectF(twips::rect_px(box).topLeft() * t.ratio(), twips::rect_px(box).size() * t.ratio())
                        .toAlignedRect()
                        .intersected(image.rect());
    int n = 0;
    // QRect's bottom and right are inclusive, so the <= bounds visit each pixel once. Each dark
    // pixel adds one.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += is_dark(image.pixelColor(x, y));
    return n;
}

// Finds a menu action by its object name. findChild gives null when no action has that name, and
// callers use the result unchecked.
QAction* action(QtTestGame& t, const char* name) { return t.main().findChild<QAction*>(QString::fromLatin1(name)); }

// A key as the keyboard sends it, to whatever has the keyboard now.
void type(QtTestGame& t, Qt::Key key) {
    // An open menu popup gets the key first, then the focused widget. The main window gets it only
    // when there is neither, so keys reach whatever menu the player would be typing into.
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = QApplication::focusWidget();
    if (!to) to = &t.main();
    QTest::keyClick(to, key);
}

void activate(QtTestGame& t) {
    // Focus and menu-bar keys only behave as on a real screen once the window is active. A QVERIFY
    // failure here returns from this helper only; the calling test goes on with the failure
    // recorded.
    t.main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.main()));
}

// Paused means the message panel Label1 is shown while the tick timer Timer1 is off; both must
// hold.
bool paused(QtTestGame& t) { return t.c().Label1.visible && !t.c().Timer1.enabled(); }

}   // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowHasTheDesignedShape() {
        QtTestGame t;
        MainWindowView& w = t.main();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("Snake"));
        QVERIFY(!w.windowIcon().isNull());
        QCOMPARE(t.main().playfield()->size(), QSize(298, 274));
        // Equal minimum and maximum sizes fix the window's size. Its height is the menu bar plus
        // the 274-pixel playfield.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.height(), w.menuBar()->height() + 274);
        QCOMPARE(w.width(), 298);
        // No minimize or maximize button, but a close box, which exitAndTheCloseBoxEndTheProgram
        // uses.
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        // Painted in device pixels: sharp at every scale.
        const qreal ratio = t.ratio();
        // The painted image is the logical size times the ratio, rounded: 596 by 548 device pixels
        // at ratio 2.
        QCOMPARE(t.playfield_image().size(), QSize(qRound(298 * ratio), qRound(274 * ratio)));
        // With QT_SCALE_FACTOR set, the ratio must come out as exactly 2.0, so the scaled run
        // cannot pass at ratio 1.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) QCOMPARE(ratio, 2.0);
    }

    void titleScreenHidesSnakeAndShowsStatusText() {
        QtTestGame t;
        // What the title screen says, as it is drawn, for a screen reader to
        // read at the start and on "where am I"; not during a game.
        QCOMPARE(t.main().playfield()->accessibleDescription(),
                 QString("Score 0, level Medium. Press F2 or choose New to play. Arrow keys steer, P pauses"));
        t.game.run([&] { t.f.MNUnew_Click(); });
        // Once a game starts, the description keeps only the score and level.
        QCOMPARE(t.main().playfield()->accessibleDescription(), QString("Score 0, level Medium"));
        t.game.run([&] { t.f.MNUmenu_Click(); });
        const QImage title = t.playfield_image();
        // Back at the title (MNUmenu is Back), no segment is drawn. A segment is 135 twips, or 9
        // pixels at 15 twips a pixel, so adding 67 samples near its centre.
        for (const Segment& s : t.c().snake) {
            QVERIFY(!is_segment_grey(t.pixel_at(title, s.left + 67, s.top + 67)));
        }
        // The status line is drawn over the title picture: without its
        // captions the same area is much lighter.
        const int with_text = dark_pixels(t, title, t.c().score1lbl) + dark_pixels(t, title, t.c().levellbl1);
        t.c().score1lbl.caption.clear();
        t.c().levellbl1.caption.clear();
        const QImage bare = t.playfield_image();
        const int without = dark_pixels(t, bare, t.c().score1lbl) + dark_pixels(t, bare, t.c().levellbl1);
        // The threshold is 40 pixels at ratio 1 and grows with the area: at ratio 2 the captions
        // must add 160 dark pixels.
        QVERIFY2(with_text > without + 40 * t.ratio() * t.ratio(),
                 qPrintable(QString("%1 vs %2").arg(with_text).arg(without)));
    }

    void segmentsAreSharpSquaresWithAnOutline() {
        QtTestGame t;
        t.game.run([&] { t.f.MNUnew_Click(); });
        const QImage img = t.playfield_image();
        const int r = qRound(t.ratio());
        const Segment& s = t.c().snake[8];   // the tail, nothing overlaps its left edge
        // Twips to logical pixels by dividing by 15, then to device pixels. x is the segment's
        // left edge and y its middle row.
        const int x = qRound(s.left / 15 * r), y = qRound((s.top + 67) / 15 * r);
        for (int i = 0; i < r; ++i) QCOMPARE(img.pixelColor(x + i, y), QColor(0, 0, 0));
        // The outline is one logical pixel, r device pixels, of black, and the grey fill follows.
        // At ratio 2, columns x and x+1 are black and x+2 is grey.
        QCOMPARE(img.pixelColor(x + r, y), QColor(64, 64, 64));
        const auto& food = t.c().point1;
        QCOMPARE(t.pixel_at(img, food.left + 67, food.top + 67), QColor(255, 0, 0));
    }

    void menusFollowTheModel() {
        QtTestGame t;
        QStringList captions;
        for (QAction* a : t.main().menuBar()->actions()) captions << a->text();
        QCOMPARE(captions, QStringList({"New", "Level", "my score", "Back", "Exit"}));
        QStringList items;
        for (QAction* a : action(t, "MNUlevel")->menu()->actions()) items << a->text();
        // The levels, then the sound switches apart from them.
        QCOMPARE(items, QStringList({"Easy", "Medium", "Hard", "", "Sound\tF7", "Play by ear\tF8"}));
        QVERIFY(action(t, "MNUnew")->isEnabled());
        QVERIFY(!action(t, "MNUmenu")->isEnabled());
        QVERIFY(action(t, "MNUmid")->isChecked());
        QVERIFY(!action(t, "MNUeasy")->isChecked() && !action(t, "MNUhard")->isChecked());

        // Qt unchecks a checked item on a click; the model keeps it checked.
        action(t, "MNUmid")->trigger();
        QVERIFY(action(t, "MNUmid")->isChecked());
        action(t, "MNUhard")->trigger();
        // Choosing Hard moves the single mark and updates the level caption the game shows.
        QVERIFY(action(t, "MNUhard")->isChecked() && !action(t, "MNUmid")->isChecked());
        QCOMPARE(t.c().levellbl2.caption, std::string("Hard"));

        action(t, "MNUnew")->trigger();
        // While a game runs, only Back and Exit stay usable; triggering Back gives the title
        // screen's items back.
        QVERIFY(!action(t, "MNUnew")->isEnabled());
        QVERIFY(!action(t, "MNUlevel")->isEnabled());
        QVERIFY(!action(t, "MNUscore")->isEnabled());
        QVERIFY(action(t, "MNUmenu")->isEnabled());
        QVERIFY(action(t, "MNUexit")->isEnabled());
        action(t, "MNUmenu")->trigger();
        QVERIFY(action(t, "MNUnew")->isEnabled());
        QVERIFY(!action(t, "MNUmenu")->isEnabled());
    }

    void aGameRunsOnRealKeysAndTimers() {
        QtTestGame t;
        const QImage title = t.playfield_image();
        t.click_key(Qt::Key_F2);
        QCOMPARE(t.f.playing, kTrue);
        const float start = t.front().left;
        // Real timers drive the snake. This waits up to 5 s for the front to advance two cells of
        // 135 twips.
        QTRY_VERIFY_WITH_TIMEOUT(t.front().left >= start + 2 * 135, 5000);
        QImage img = t.playfield_image();
        QVERIFY(is_segment_grey(t.pixel_at(img, t.front().left + 67, t.front().top + 67)));
        QVERIFY(!is_segment_grey(t.pixel_at(img, 360 + 67, 2640 + 67)));   // the old tail has moved on

        // Up until the top wall ends the game.
        t.click_key(Qt::Key_Up);
        QTRY_COMPARE_WITH_TIMEOUT(t.f.dy, int16_t(-1), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!is_true(t.f.playing), 10000);
        // Ending under 1000 twips from the top shows that the top wall stopped it.
        QVERIFY(t.front().top < 1000);
        img = t.playfield_image();
        // "You lost!" over the title picture: dark pixels that were not there.
        const Box panel = t.c().Label1;
        int new_dark = 0;
        // The panel, converted from twips to device pixels by truncation. Only pixels that are
        // dark now and were light on the title picture count, so the title's own dark pixels are
        // left out.
        const QRect r(int(panel.left / 15 * t.ratio()), int(panel.top / 15 * t.ratio()),
                      int(panel.width / 15 * t.ratio()), int(panel.height / 15 * t.ratio()));
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                new_dark += is_dark(img.pixelColor(x, y)) && !is_dark(title.pixelColor(x, y));
        QVERIFY2(new_dark > 150 * t.ratio() * t.ratio(), qPrintable(QString::number(new_dark)));
        QCOMPARE(t.main().playfield()->accessibleDescription().left(6), QString("Score "));
        QVERIFY(t.main().playfield()->accessibleDescription().contains("You lost!"));
        // The score window appears after the loss, not necessarily at once, so the check retries.
        QTRY_VERIFY(t.scores().isVisible());
    }

    void heldF2StartsOneGameAtTheRealRelease() {
        QtTestGame t;
        const unsigned loads = t.f.window.raise_count;
        t.send_key(QEvent::KeyPress, Qt::Key_F2);
        // Twenty press and release pairs sent with the flag set, as a held key repeats. None of
        // them may start a game.
        for (int i = 0; i < 20; ++i) {
            t.send_key(QEvent::KeyRelease, Qt::Key_F2, true);
            t.send_key(QEvent::KeyPress, Qt::Key_F2, true);
        }
        QCOMPARE(t.f.window.raise_count, loads);
        QCOMPARE(t.f.playing, kFalse);
        // Only the final release without the flag starts the game, and only once.
        t.send_key(QEvent::KeyRelease, Qt::Key_F2);
        QCOMPARE(t.f.window.raise_count, loads + 1);
        QCOMPARE(t.f.playing, kTrue);
    }

    void keysReachTheGameNotTheFocusChain() {
        QtTestGame t;
        t.main().activateWindow();
        QWidget* focus = QApplication::focusWidget();
        // Tab and Right would move the focus between widgets if Qt handled them. The focus must
        // stay where it was.
        t.click_key(Qt::Key_Tab);
        t.click_key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), focus);
        // P at the title screen shows the pause panel: the key got through.
        t.click_key(Qt::Key_P);
        QVERIFY(t.c().Label1.visible);
        QCOMPARE(t.c().Label1.caption, std::string("Game paused!"));
    }

    void levelMenuShowsOneMarkOnly() {
        QtTestGame t;
        QMenu* level = action(t, "MNUlevel")->menu();
        QVERIFY(action(t, "MNUeasy")->actionGroup() && action(t, "MNUeasy")->actionGroup()->isExclusive());
        level->popup(t.main().mapToGlobal(QPoint(0, 0)));
        // The menu must be on screen before grab gives its real picture; it is hidden again right
        // after.
        QVERIFY(QTest::qWaitForWindowExposed(level));
        const QImage image = level->grab().toImage();
        level->hide();
        // The strip left of each caption: marked for Medium, bare for the others.
        auto marks = [&](const char* name) {
            const qreal r = image.devicePixelRatio();
            const QRect logical = level->actionGeometry(action(t, name));
            const QRect row(QPoint(qRound(logical.left() * r), qRound(logical.top() * r)), logical.size() * r);
            // Clear of the menu's frame, which the first row touches.
            const int m = qRound(2 * r);
            // A square as tall as the row at its left edge, where the mark goes, inset by m on the
            // left, top and bottom. At ratio 2 a 22-pixel row gives 44 device pixels; with an
            // inset of 4, the strip is 40 wide and 36 tall.
            const QRect strip = QRect(row.topLeft(), QSize(row.height(), row.height())).adjusted(m, m, 0, -m);
            // The strip's corner stands for the unmarked background, and every pixel that differs
            // counts as mark.
            const QColor bare = image.pixelColor(strip.topLeft());
            int n = 0;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x) n += image.pixelColor(x, y) != bare;
            return n;
        };
        QVERIFY(marks("MNUmid") > 10);
        QCOMPARE(marks("MNUeasy"), 0);
        QCOMPARE(marks("MNUhard"), 0);
    }

    void menusFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("F10") << int(Qt::Key_F10);
        QTest::newRow("Alt alone") << int(Qt::Key_Alt);
    }
    void menusFromTheKeyboard() {
        QFETCH(int, key);
        QtTestGame t;
        activate(t);
        QWidget* playfield = t.main().playfield();
        QCOMPARE(QApplication::focusWidget(), playfield);
        type(t, Qt::Key(key));
        // Either key puts the menu bar in keyboard mode on its first item, New.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.main().menuBar()));
        QCOMPARE(t.main().menuBar()->activeAction(), action(t, "MNUnew"));
        // Right to Level, Down opens it on Easy, Down twice to Hard, Enter.
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) type(t, k);
        QCOMPARE(t.c().levellbl2.caption, std::string("Hard"));
        QVERIFY(action(t, "MNUhard")->isChecked() && !action(t, "MNUmid")->isChecked());
        // Enter closes the menu and gives the keyboard back to the playfield, where P then pauses.
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), playfield);
        type(t, Qt::Key_P);
        QVERIFY(paused(t));
    }

    void menusTakeTheKeysUntilEscape_data() {
        QTest::addColumn<int>("leave");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("F10") << int(Qt::Key_F10);
    }
    void menusTakeTheKeysUntilEscape() {
        QFETCH(int, leave);
        QtTestGame t;
        activate(t);
        t.click_key(Qt::Key_F2);
        type(t, Qt::Key_P);
        QVERIFY(paused(t));
        type(t, Qt::Key_Alt);   // the game saw Alt: still paused
        QVERIFY(paused(t));
        // Alt alone hands the keyboard to the menu bar.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.main().menuBar()));
        type(t, Qt::Key_X);   // the menu bar's, not the game's
        QVERIFY(paused(t));
        type(t, Qt::Key(leave));
        // Either key leaves the menus: the focus is back on the playfield, with no popup and no
        // highlighted item.
        QCOMPARE(QApplication::focusWidget(), t.main().playfield());
        QVERIFY(!QApplication::activePopupWidget() && !t.main().menuBar()->activeAction());
        QVERIFY(paused(t));
        type(t, Qt::Key_X);
        // X now reaches the game and resumes it, which it did not do while the menu bar had the
        // keys.
        QVERIFY(!paused(t));
    }

    void altWithAnotherKeyOrAClickOpensNoMenu_data() {
        QTest::addColumn<bool>("click");
        QTest::newRow("Alt+X") << false;
        QTest::newRow("Alt and a click") << true;
    }
    void altWithAnotherKeyOrAClickOpensNoMenu() {
        QFETCH(bool, click);
        QtTestGame t;
        activate(t);
        QWidget* playfield = t.main().playfield();
        // Alt goes down and up with X or a click in between. Releasing Alt then must not open the
        // menus.
        QTest::keyPress(playfield, Qt::Key_Alt);
        click ? QTest::mouseClick(playfield, Qt::LeftButton, Qt::AltModifier)
              : QTest::keyClick(playfield, Qt::Key_X, Qt::AltModifier);
        QTest::keyRelease(playfield, Qt::Key_Alt);
        QCOMPARE(QApplication::focusWidget(), playfield);
        QVERIFY(!t.main().menuBar()->activeAction());
    }

    void theGameSeesTheMenuKeyFirst() {
        QtTestGame t;
        activate(t);
        // F2 held, Alt tapped: its release starts the game, then the menus open.
        QTest::keyPress(t.main().playfield(), Qt::Key_F2);
        type(t, Qt::Key_Alt);
        // The game has already acted on the key when the menu bar takes the keyboard: it is
        // playing, and the new game has disabled New.
        QCOMPARE(t.f.playing, kTrue);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.main().menuBar()));
        QVERIFY(!action(t, "MNUnew")->isEnabled());
    }

    void exitAndTheCloseBoxEndTheProgram_data() {
        QTest::addColumn<bool>("close_box");
        QTest::newRow("Exit") << false;
        QTest::newRow("close box") << true;
    }
    void exitAndTheCloseBoxEndTheProgram() {
        QFETCH(bool, close_box);
        QtTestGame t;
        t.click_key(Qt::Key_F2);
        // close() returns bool and trigger() returns void. The void cast gives both branches of
        // the conditional the same type.
        close_box ? void(t.main().close()) : action(t, "MNUexit")->trigger();
        QVERIFY(t.program.ended);
        QVERIFY(t.game.ended());
        QVERIFY(!t.main().isVisible());
        // Leaving writes nothing to the score store.
        QVERIFY(t.store.values.empty());
    }

    void hardTimerIsPrecise() {
        QtTestGame t;
        action(t, "MNUhard")->trigger();
        t.click_key(Qt::Key_F2);
        const QTimer* tick = t.timers.real_timer(t.c().Timer1);
        QVERIFY(tick && tick->isActive());
        // At Hard the tick is every 10 ms, on a precise timer.
        QCOMPARE(tick->interval(), 10);
        QCOMPARE(tick->timerType(), Qt::PreciseTimer);
        // Switching on a running timer keeps its period.
        const uint64_t period = t.c().Timer1.period_start();
        t.click_key(Qt::Key_Space);
        QCOMPARE(t.c().Timer1.period_start(), period);
    }
};

// Builds the application and runs each private slot as a test. The moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_view.moc"
