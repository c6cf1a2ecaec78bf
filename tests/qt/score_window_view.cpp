// The score window on real Qt widgets and real key events, with a fake
// question box and an in-memory score table.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "qt/link_label.h"
#include "qt/name_box.h"
#include "qt/services/qt_message_box.h"
#include "scores/score_table.h"
#include "support/qt_test_game.h"

namespace {

void lose(QtTestGame& t) {
    // Starts a game and ends it at once with a score of 35, in one game.run step. The score window
    // then opens to enter a name for that score and the current level.
    t.game.run([&] {
        t.f.MNUnew_Click();
        t.game.module1.score = 35;
        t.f.game_over();
    });
}

void my_score(QtTestGame& t) {
    // Opens the score window to look a name up; the main window is hidden meanwhile.
    t.game.run([&] { t.f.MNUscore_Click(); });
}

void type_and_enter(QtTestGame& t, const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    NameBox* box = t.scores().name_box();
    // keyClicks sends one press and release per character. The Enter that follows carries the
    // given modifiers, so Shift and Ctrl variants can be checked.
    QTest::keyClicks(box, name);
    QTest::keyClick(box, Qt::Key_Return, modifiers);
}

QString caption(QtTestGame& t, const char* label) { return t.scores().label(label)->text(); }

QAccessibleInterface* accessible(QObject* object) {
    // qFatal stops the whole run, so callers use the result without a null check.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(object);
    if (!i) qFatal("no accessible interface");
    return i;
}

// What assistive technology is told of the three fields: their names,
// descriptions, and the labels that label them.
struct FieldsTold {
    // Three parallel lists, one entry per field, in the order name, level, score.
    QStringList names, descriptions, labels;
};
FieldsTold fields_told(ScoreWindowView& w) {
    FieldsTold told;
    for (const char* field : {"name_lbl", "Level_lbl", "score_lbl"}) {
        QAccessibleInterface* f = accessible(w.label(field));
        told.names << f->text(QAccessible::Name);
        told.descriptions << f->text(QAccessible::Description);
        // Each relation pairs an interface with its kind, and the first labelling one is taken. A
        // field with none adds an empty string, so the lists stay aligned.
        const auto relations = f->relations(QAccessible::Label);
        told.labels << (relations.isEmpty() ? QString() : relations.first().first->object()->objectName());
    }
    return told;
}

}   // namespace

class ScoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void laidOutFromTheDesign() {
        QtTestGame t;
        lose(t);
        ScoreWindowView& w = t.scores();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("Scores"));
        // Fixed at the designed size, with no minimize or maximize button.
        QCOMPARE(w.size(), QSize(319, 205));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.back_button()->geometry(), QRect(128, 160, 49, 25));
        QCOMPARE(w.back_button()->text(), QString("Back"));
        QCOMPARE(w.label("title")->geometry(), QRect(0, 8, 321, 33));
        QCOMPARE(w.label("title")->text(), QString("enter you name"));
        QVERIFY(w.label("title")->alignment() & Qt::AlignHCenter);
        QCOMPARE(w.label("title")->font().pixelSize(), 27);
        QVERIFY(w.label("title")->font().underline());
        QCOMPARE(w.label("Label3")->text(), QString("Level"));
        QCOMPARE(w.label("name_lbl")->geometry(), QRect(8, 88, 105, 97));
        QVERIFY(w.label("name_lbl")->wordWrap());
        QCOMPARE(w.label("name_lbl")->font().pixelSize(), 16);
        QVERIFY(w.label("name_lbl")->font().bold());
        // The name box lies over the name field, ready for a name.
        QCOMPARE(w.name_box()->geometry(), QRect(8, 88, 105, 25));
        // The name box shares name_lbl's corner and covers only the top 25 of its 97 pixels.
        QVERIFY(w.name_box()->isVisible());
        QCOMPARE(w.name_box()->font().pixelSize(), 13);
        QCOMPARE(w.name_box()->palette().color(QPalette::Base), QColor(0, 0x80, 0));
        QCOMPARE(w.link()->text(), QString("Play More Games"));
        QCOMPARE(w.link()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w.link()->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        // The window's picture shows through every label.
        for (QLabel* l : w.findChildren<QLabel*>()) QVERIFY(!l->autoFillBackground());
    }

    void backButtonHasTheFocusWhenLoadedThenTheNameBox() {
        QtTestGame t;
        lose(t);
        ScoreWindowView& w = t.scores();
        // When the window loads, Back has the keyboard, and Tab moves on to the name box.
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.back_button()));
        QTest::keyClick(w.back_button(), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.name_box()));
        // Loaded again after the close box: the focus starts on Back again.
        w.close();
        lose(t);
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.back_button()));
    }

    void entryMode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("modifiers");
        // A name of spaces counts as a name rather than as empty. Enter with Shift or Ctrl still
        // submits it.
        QTest::newRow("yes") << "Anna" << MessageBox::yes << int(Qt::NoModifier);
        QTest::newRow("no") << "Anna" << MessageBox::no << int(Qt::NoModifier);
        QTest::newRow("spaces are a name") << "   " << MessageBox::yes << int(Qt::NoModifier);
        QTest::newRow("shift+enter") << "Bo" << MessageBox::yes << int(Qt::ShiftModifier);
        QTest::newRow("ctrl+enter") << "Bo" << MessageBox::yes << int(Qt::ControlModifier);
    }
    void entryMode() {
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(int, modifiers);
        QtTestGame t;
        lose(t);
        // The fake question box gives this answer and records each question as a pair of text and
        // title.
        t.message_box.answers = {answer};
        type_and_enter(t, name, Qt::KeyboardModifiers(modifiers));

        // Exactly one question, whatever the answer.
        QCOMPARE(t.message_box.asked.size(), size_t(1));
        QCOMPARE(t.message_box.asked[0].first, std::string("Would you like to save this score?"));
        QCOMPARE(t.message_box.asked[0].second, std::string("save score?"));
        QCOMPARE(caption(t, "name_lbl"), name);
        // Medium is the starting level, and 35 is the score lose set.
        QCOMPARE(caption(t, "Level_lbl"), QString("Medium"));
        QCOMPARE(caption(t, "score_lbl"), QString("35"));
        QVERIFY(!t.scores().name_box()->isVisible());
        // The name box went with the keyboard in it: Back has it now.
        QCOMPARE(t.scores().focusWidget(), static_cast<QWidget*>(t.scores().back_button()));
        QCOMPARE(t.c().score2lbl.caption, std::string("0"));
        // The entry stored under the typed name holds the score and level after yes. After no,
        // nothing was written at all.
        const ScoreEntry stored = read_entry(t.store, name.toStdString());
        if (answer == MessageBox::yes) {
            QCOMPARE(stored.score, std::string("35"));
            QCOMPARE(stored.level, std::string("Medium"));
        } else {
            QCOMPARE(t.store.writes, 0);
        }
    }

    void enterOnAnEmptyBoxDoesNothing_data() {
        QTest::addColumn<bool>("lookup");
        QTest::newRow("entry") << false;
        QTest::newRow("lookup") << true;
    }
    void enterOnAnEmptyBoxDoesNothing() {
        QFETCH(bool, lookup);
        QtTestGame t;
        // In either mode, an empty name asks nothing, keeps the box up and fills in no score.
        lookup ? my_score(t) : lose(t);
        type_and_enter(t, QString());
        QVERIFY(t.message_box.asked.empty());
        QVERIFY(t.scores().name_box()->isVisible());
        QCOMPARE(caption(t, "score_lbl"), QString());
    }

    void lookupFindsANameInAnyCase() {
        QtTestGame t;
        // The test takes an empty result from save_entry as success.
        QVERIFY(save_entry(t.store, "Anna", "42", "Hard").empty());
        my_score(t);
        QVERIFY(!t.main().isVisible());
        // Look-up mode has its own title.
        QCOMPARE(t.scores().label("title")->text(), QString("What is your name?"));

        // Not found: the box keeps the name for another try.
        type_and_enter(t, "Ana");
        QVERIFY(t.scores().name_box()->isVisible());
        QCOMPARE(t.scores().name_box()->text(), QString("Ana"));
        QCOMPARE(caption(t, "score_lbl"), QString());

        t.scores().name_box()->clear();
        // Different case still finds Anna. The field shows the spelling typed, aNNA, not the
        // stored one.
        type_and_enter(t, "aNNA");
        QVERIFY(!t.scores().name_box()->isVisible());
        QCOMPARE(caption(t, "name_lbl"), QString("aNNA"));
        QCOMPARE(caption(t, "Level_lbl"), QString("Hard"));
        QCOMPARE(caption(t, "score_lbl"), QString("42"));
        // A look-up never asks whether to save.
        QVERIFY(t.message_box.asked.empty());
    }

    void backButtonClicksOnEnterAndSpace_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void backButtonClicksOnEnterAndSpace() {
        QFETCH(int, key);
        QtTestGame t;
        my_score(t);
        QVERIFY(!t.main().isVisible());
        // With Back focused, either Return or Space clicks it. The score window hides, the main
        // window returns and save.window.loaded is set.
        QTest::keyClick(t.scores().back_button(), Qt::Key(key));
        QVERIFY(!t.scores().isVisible());
        QVERIFY(t.main().isVisible());
        QVERIFY(t.game.save.window.loaded);
    }

    void closeBoxBringsTheMainWindowBack() {
        QtTestGame t;
        my_score(t);
        t.scores().close();
        QVERIFY(!t.scores().isVisible());
        // The close box also brings the main window back, but unlike Back it leaves
        // save.window.loaded unset.
        QVERIFY(!t.game.save.window.loaded);
        QVERIFY(t.main().isVisible());
    }

    void linkOpensTheBrowser() {
        QtTestGame t;
        lose(t);
        QTest::mouseClick(t.scores().link(), Qt::LeftButton);
        // A click opens default_link once.
        QCOMPARE(t.browser.opened, std::vector<std::string>{score_window::default_link});

        // Assistive technology sees a link it can press.
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(t.scores().link());
        QVERIFY(link && link->actionInterface());
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QString("Play More Games"));
        // The accessible press opens it a second time.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(t.browser.opened.size(), size_t(2));
    }

    void accessibilityActionsWhileTheQuestionIsOpenDoNothing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        // Each row gives the object that holds the item and the item's accessible name.
        QTest::newRow("my score menu") << "main"
                                       << "my score";
        QTest::newRow("Hard menu") << "Level"
                                   << "Hard";
        QTest::newRow("Exit menu") << "main"
                                   << "Exit";
        QTest::newRow("Back button") << "scores"
                                     << "Back";
        QTest::newRow("link") << "scores"
                              << "Play More Games";
    }
    void accessibilityActionsWhileTheQuestionIsOpenDoNothing() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QtTestGame t;
        lose(t);
        // A screen reader presses the item straight through Qt, past the
        // question's modality.
        QObject* owner = window == "main"    ? static_cast<QObject*>(t.main().menuBar())
                         : window == "Level" ? static_cast<QObject*>(t.main().findChild<QMenu*>("MNUlevel_menu"))
                                             : static_cast<QObject*>(&t.scores());
        // owner is the accessible parent to search: the menu bar, the Level menu or the score
        // window, with casts giving the conditional's branches one type. pressed records that a
        // matching item was found, so the test cannot pass without pressing anything.
        bool pressed = false;
        t.message_box.while_open = [&] {
            QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(owner);
            QVERIFY(parent);
            for (int i = 0; i < parent->childCount(); ++i) {
                QAccessibleInterface* item = parent->child(i);
                // Every child with the wanted name and an action interface is pressed.
                if (item->text(QAccessible::Name) != name || !item->actionInterface()) continue;
                item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                pressed = true;
            }
            // A button's press is animated: it clicks when the button comes
            // up again, which must happen here, still inside the question.
            for (const QAbstractButton* button : t.scores().findChildren<QAbstractButton*>())
                QTRY_VERIFY_WITH_TIMEOUT(!button->isDown(), 30000);
        };
        type_and_enter(t, "Cy");
        QVERIFY(pressed);
        // After the question, nothing pressed has taken effect: both windows are up, the program
        // runs, no browser has opened and Medium is still checked.
        QVERIFY(t.main().isVisible() && t.scores().isVisible());
        QVERIFY(!t.program.ended);
        QVERIFY(t.browser.opened.empty());
        QVERIFY(t.main().findChild<QAction*>("MNUmid")->isChecked());
        QVERIFY(!t.main().findChild<QAction*>("MNUhard")->isChecked());
        QCOMPARE(caption(t, "name_lbl") + caption(t, "Level_lbl") + caption(t, "score_lbl"), QString("CyMedium35"));
        const ScoreEntry saved = read_entry(t.store, "Cy");
        // Saved under Cy with Medium, so the Hard press did not change the saved level.
        QCOMPARE(saved.score + "/" + saved.level, std::string("35/Medium"));
    }

    void placedBesideTheMainWindowAtEveryOpening_data() {
        QTest::addColumn<bool>("looked_up_first");
        QTest::newRow("a loss") << false;
        QTest::newRow("my score and Back, then a loss") << true;
    }
    void placedBesideTheMainWindowAtEveryOpening() {
        QFETCH(bool, looked_up_first);
        QtTestGame t;
        t.main().windowHandle()->setPosition(QPoint(100, 100));
        // A look-up first, closed with Back, must not change where the next loss puts the window.
        if (looked_up_first) {
            my_score(t);
            QTest::keyClick(t.scores().back_button(), Qt::Key_Return);
            QVERIFY(t.main().isVisible() && !t.scores().isVisible());
        }
        lose(t);
        const QRect main = t.main().frameGeometry();
        const QRect scores = t.scores().frameGeometry();
        // Beside the main window, not over it, with the same top.
        QVERIFY2(!scores.intersects(main),
                 qPrintable(
                     QString("main %1,%2, scores %3,%4").arg(main.x()).arg(main.y()).arg(scores.x()).arg(scores.y())));
        QCOMPARE(scores.top(), main.top());
        // Hidden and shown again: exactly where it was.
        QTest::keyClick(t.scores().back_button(), Qt::Key_Return);
        lose(t);
        // After Back and a second loss, the frame is exactly where it was.
        QCOMPARE(t.scores().frameGeometry(), scores);
    }

    void assistiveTechnologyHearsTheWindow() {
        QtTestGame t;
        QVERIFY(save_entry(t.store, "Anna", "42", "Hard").empty());
        my_score(t);
        ScoreWindowView& w = t.scores();
        QAccessibleInterface* window = accessible(&w);
        // The window is a dialog named by its title, and the title label is a heading holding the
        // look-up question.
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), QString("Scores"));
        QAccessibleInterface* heading = accessible(w.label("title"));
        QCOMPARE(heading->role(), QAccessible::Heading);
        QCOMPARE(heading->text(QAccessible::Name), QString("What is your name?"));

        type_and_enter(t, "anna");
        // Each field's value is its name; its purpose the description, its
        // column heading the label.
        const auto [values, purposes, labels] = fields_told(w);
        // The structured binding takes FieldsTold's lists in declaration order: names,
        // descriptions, labels. The labels are the column headings Label2 to Label4, and Label3
        // reads Level.
        QCOMPARE(values, QStringList({"anna", "Hard", "42"}));
        QCOMPARE(purposes, QStringList({"Name field", "Level field", "Score field"}));
        QCOMPARE(labels, QStringList({"Label2", "Label3", "Label4"}));
    }

    void levelItemsAreCheckable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checked");
        QTest::newRow("Easy") << "MNUeasy" << false;
        QTest::newRow("Medium") << "MNUmid" << true;
        QTest::newRow("Hard") << "MNUhard" << false;
    }
    void levelItemsAreCheckable() {
        QFETCH(QString, name);
        QFETCH(bool, checked);
        QtTestGame t;
        QAccessibleInterface* item = accessible(t.main().findChild<QAction*>(name));
        QCOMPARE(item->role(), QAccessible::MenuItem);
        // Each level item is checkable, and only Medium starts checked.
        QVERIFY(item->state().checkable);
        QCOMPARE(bool(item->state().checked), checked);
        // A child of the Level menu, where the menu says it is.
        QAccessibleInterface* menu = item->parent();
        QVERIFY(menu && menu->object() == t.main().findChild<QMenu*>("MNUlevel_menu"));
        // The menu's child at the item's own index is the same interface, so the tree agrees in
        // both directions.
        QCOMPARE(menu->child(menu->indexOfChild(item)), item);
        // Pressed as a screen reader presses it, it chooses its level.
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press leaves the item checked, whatever level was chosen before.
        QVERIFY(item->state().checked);
    }

    // The Level title says it opens a menu (Qt tells a menu's title as it
    // tells a command), and is otherwise what Qt's own item is: a menu item
    // of the menu bar, over its menu, that opens it when a screen reader
    // presses it.
    void levelTitleSaysItOpensAMenu() {
        QtTestGame t;
        t.main().show();
        // The item's rectangle is compared on screen, so the window must be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&t.main()));
        auto* level_menu = t.main().findChild<QMenu*>("MNUlevel_menu");
        QAccessibleInterface* title = accessible(level_menu->menuAction());
        QCOMPARE(title->role(), QAccessible::MenuItem);
        QCOMPARE(title->text(QAccessible::Name), QString("Level"));
        QCOMPARE(title->text(QAccessible::Description), QString("menu"));
        QAccessibleInterface* bar = title->parent();
        QVERIFY(bar && bar->object() == t.main().menuBar());
        QCOMPARE(bar->child(bar->indexOfChild(title)), title);
        // The menu is the title's one child and names the title as its parent.
        QCOMPARE(title->childCount(), 1);
        QCOMPARE(title->child(0)->object(), level_menu);
        QCOMPARE(accessible(level_menu)->parent(), title);
        QVERIFY(title->rect().intersects(bar->rect()));
        // showMenuAction toggles the menu: the first call opens it and the second closes it.
        // Showing and hiding happen through events, so each check retries.
        title->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(level_menu->isVisible());
        title->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!level_menu->isVisible());
    }

    // What the game announces reaches a screen reader as notifications of
    // the window on the screen, told once: a window that comes back does
    // not tell them again.
    void aScreenReaderIsToldWhatHappens() {
        QtTestGame t;
        QVERIFY(save_entry(t.store, "Anna", "42", "Hard").empty());
        // F2 starts a game, P pauses it and Space resumes it, giving the first three
        // announcements.
        t.click_key(Qt::Key_F2);
        t.click_key(Qt::Key_P);
        t.click_key(Qt::Key_Space);
        // A meal: the food just above the front's row, where the tick's
        // second meal test finds it.
        t.game.run_timer([&] {
            const Segment& front = t.front();
            // The food goes 15 twips right of the front's corner and 30 above it, so the tick eats
            // it and the score becomes 5.
            t.c().point1.left = front.left + 15;
            t.c().point1.top = front.top - 30;
            t.f.Timer1_Timer();
        });
        t.game.run([&] { t.f.game_over(); });
        const QStringList main_told = {"New game, level Medium", "Game paused!", "Game resumed", "Score 5",
                                       "You lost! Final score 5. (F2 for a new game)"};
        // All five went to the main window in order, and none to the score window.
        QCOMPARE(notifications_of(t.main()), main_told);
        QVERIFY(notifications_of(t.scores()).isEmpty());

        // A look-up, with the main window hidden: told in the score window.
        QTest::keyClick(t.scores().back_button(), Qt::Key_Return);
        my_score(t);
        type_and_enter(t, "Bob");
        // A failed look-up is announced in the score window, and later notifications add to the
        // list in order.
        QCOMPARE(notifications_of(t.scores()), QStringList({"No score saved for Bob"}));
        t.scores().name_box()->clear();
        type_and_enter(t, "ANNA");
        // The found entry is told as the name typed, then the stored score and level.
        QCOMPARE(notifications_of(t.scores()), QStringList({"No score saved for Bob", "ANNA: 42, Hard"}));
        QTest::keyClick(t.scores().back_button(), Qt::Key_Return);
        QVERIFY(t.main().isVisible());
        // Shown again, the main window has told nothing more.
        QCOMPARE(notifications_of(t.main()), main_told);
        // Each told once, and not on the screen: shown again with its
        // window, it would be heard again.
        for (QWidget* w : t.main().findChildren<QWidget*>("Announcer")) QVERIFY(!w->isVisible());
        // Each in a window of its own inside the game's: a screen reader
        // names no dialog before each (the score window's name is said once,
        // when it opens).
        for (const QWidget* window : {static_cast<QWidget*>(&t.main()), static_cast<QWidget*>(&t.scores())}) {
            for (QWidget* w : window->findChildren<QWidget*>("Announcer")) {
                // Each announcer's accessible parent is a window whose own parent is the game
                // window holding it.
                QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(w)->parent();
                QCOMPARE(holder->role(), QAccessible::Window);
                QCOMPARE(holder->parent()->object(), window);
            }
        }
    }

    void escapeOnTheScoreWindowIsBack_data() {
        QTest::addColumn<bool>("in_name_box");
        QTest::newRow("Back has the focus") << false;
        QTest::newRow("the name box has the focus") << true;
    }
    void escapeOnTheScoreWindowIsBack() {
        QFETCH(bool, in_name_box);
        QtTestGame t;
        my_score(t);
        // Escape goes to Back, or to the name box after text has been typed into it.
        QWidget* target = t.scores().back_button();
        if (in_name_box) {
            QTest::keyClicks(t.scores().name_box(), "Bo");
            target = t.scores().name_box();
        }
        QTest::keyClick(target, Qt::Key_Escape);
        // Either way Escape acts as Back: the score window hides and the main window returns.
        QVERIFY(!t.scores().isVisible());
        QVERIFY(t.main().isVisible());
    }

    // The control that has the keyboard shows it as the menus' highlight
    // does: the highlight's colour round it, and on a filled control its
    // text colour inside that, which stands out also on the green name box,
    // whose darkness is the highlight's.
    void focusFrameStandsOut_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("filled");
        QTest::newRow("Back") << "back" << true;
        QTest::newRow("name box") << "name box" << true;
        QTest::newRow("link") << "link" << false;
    }
    void focusFrameStandsOut() {
        QFETCH(QString, control);
        QFETCH(bool, filled);
        QtTestGame t;
        lose(t);
        ScoreWindowView& w = t.scores();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The control under test; the casts give the conditional's branches one type.
        QWidget* widget = control == "back"       ? static_cast<QWidget*>(w.back_button())
                          : control == "name box" ? static_cast<QWidget*>(w.name_box())
                                                  : static_cast<QWidget*>(w.link());
        // outer is the control's left edge, where the frame colour lies. inner is two pixels in,
        // where a filled control shows its text colour.
        const QPoint outer(0, widget->height() / 2), inner(2, widget->height() / 2);
        w.back_button()->setFocus(Qt::OtherFocusReason);
        w.name_box()->setFocus(Qt::OtherFocusReason);
        w.link()->setFocus(Qt::OtherFocusReason);
        widget->setFocus(Qt::OtherFocusReason);
        QVERIFY(widget->hasFocus());
        const QImage focused = widget->grab().toImage();
        const QPalette& palette = widget->palette();
        // With the focus, the edge takes the active Highlight colour.
        QCOMPARE(focused.pixelColor(outer), palette.color(QPalette::Active, QPalette::Highlight));
        (widget == w.link() ? static_cast<QWidget*>(w.back_button()) : w.link())->setFocus(Qt::OtherFocusReason);
        // Taken with the focus moved away, to Back for the link and to the link otherwise. The
        // edge must then change colour.
        const QImage plain = widget->grab().toImage();
        QVERIFY(plain.pixelColor(outer) != focused.pixelColor(outer));
        if (filled) {
            // A filled control also shows HighlightedText just inside the frame, and only while
            // focused. On the link, that pixel stays the same.
            QCOMPARE(focused.pixelColor(inner), palette.color(QPalette::Active, QPalette::HighlightedText));
            QVERIFY(plain.pixelColor(inner) != focused.pixelColor(inner));
        } else {
            QCOMPARE(focused.pixelColor(inner), plain.pixelColor(inner));
        }
    }

    // Reached by Tab, the name box leaves its text and caret as they are:
    // selecting all would move the caret before the focus is told, and a
    // screen reader would then say nothing of the focus.
    void tabIntoTheNameBoxMovesNoCaret() {
        QtTestGame t;
        my_score(t);
        t.scores().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t.scores()));
        type_and_enter(t, "Bob");   // not found: the name stays for another try
        t.scores().back_button()->setFocus(Qt::OtherFocusReason);
        // The caret as the failed look-up left it, taken while Back holds the focus.
        const int caret = t.scores().name_box()->cursorPosition();
        QTest::keyClick(t.scores().back_button(), Qt::Key_Tab);
        QVERIFY(t.scores().name_box()->hasFocus());
        // Tab selects nothing and leaves the caret where it was.
        QVERIFY(!t.scores().name_box()->hasSelectedText());
        QCOMPARE(t.scores().name_box()->cursorPosition(), caret);
    }

    // The question opens clear of the entry it asks about, on the screen.
    void theQuestionLeavesTheEntryInSight_data() {
        QTest::addColumn<QPoint>("main_at");
        QTest::newRow("room beside") << QPoint(20, 20);
        QTest::newRow("no room beside") << QPoint(250, 150);
    }
    void theQuestionLeavesTheEntryInSight() {
        QFETCH(QPoint, main_at);
        QtTestGame t;
        t.main().windowHandle()->setPosition(main_at);
        // The position is applied through the window system, so this waits until the widget
        // reports it.
        QTRY_COMPARE(t.main().geometry().topLeft(), main_at);
        lose(t);
        QVERIFY(!t.scores().frameGeometry().intersects(t.main().frameGeometry()));
        // A real question box parented on the score window and placed by the game's placement
        // code.
        QtMessageBox boxes([&] { return &t.scores(); });
        boxes.place = [&](QWidget& box) { t.windows.place_box(box); };
        QRect question;
        // ask_yes_no blocks in the box's own event loop. This zero-delay timer runs inside that
        // loop, records where the box opened and answers No to end it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            question = box->frameGeometry();
            box->button(QMessageBox::No)->click();
        });
        boxes.ask_yes_no(Text::value("Would you like to save this score?"), Text::value("save score?"),
                         Text::value(""));
        const QRect entry = t.scores().entry_area();
        // The question must not overlap the entry area and must lie wholly within the screen's
        // available area.
        QVERIFY2(!question.isEmpty() && !question.intersects(entry),
                 qPrintable(QString("question %1,%2 %3x%4, entry %5,%6 %7x%8")
                                .arg(question.x())
                                .arg(question.y())
                                .arg(question.width())
                                .arg(question.height())
                                .arg(entry.x())
                                .arg(entry.y())
                                .arg(entry.width())
                                .arg(entry.height())));
        QVERIFY(t.scores().screen()->availableGeometry().contains(question));
    }

    void tickRunsWhileTheQuestionIsOpen() {
        QtTestGame t;
        lose(t);
        // A new game in the main window while the score window waits.
        t.click_key(Qt::Key_F2);
        QCOMPARE(t.f.playing, kTrue);
        // The front's left edge in twips, before the question opens.
        const int moves_before = int(t.front().left);
        int moves_seen = 0;
        t.message_box.while_open = [&] {
            // While the question is open, the game keeps ticking: the front must move at least
            // three cells, 405 twips, within 5 s.
            QTRY_VERIFY_WITH_TIMEOUT(t.front().left >= moves_before + 3 * 135, 5000);
            moves_seen = int(t.front().left) - moves_before;
        };
        type_and_enter(t, "Cy");
        // Checked again after the question, so the test fails if the lambda never ran.
        QVERIFY(moves_seen >= 3 * 135);
    }
};

QTEST_MAIN(ScoreWindowTest)
#include "score_window_view.moc"
