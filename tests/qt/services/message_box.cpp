// The real question box: its look, its answers, and that timers go on
// while it waits.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "platform/timer.h"
#include "qt/services/qt_message_box.h"
#include "qt/services/qt_timer_service.h"

namespace {

// Acts on the box as soon as it is open; a failed check closes it.
void when_open(std::function<void(QMessageBox*)> act) {
    // The check is queued before the call that opens the box, because that call waits until the
    // box is answered. A zero-delay shot runs once events are handled, which the open box's own
    // loop does. If the act leaves the box up, for example after a failed check returns early,
    // rejecting it lets the waiting call return, so the test cannot hang.
    QTimer::singleShot(0, [act] {
        // The box is found as the active modal widget, so no other modal window may be open when
        // the shot runs.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        act(box);
        if (box->isVisible()) box->reject();
    });
}

}   // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void questionLooksAsAskedFor() {
        QWidget owner;
        owner.show();
        QtMessageBox boxes([&] { return &owner; });
        bool prepared = false;
        // The hook sees no modal widget only if it runs before the box is shown; the flag is
        // checked after the answer.
        boxes.before_open = [&] { prepared = QApplication::activeModalWidget() == nullptr; };
        // Placed as it is shown, at its final size.
        QSize placed_at_size;
        boxes.place = [&](QWidget& box) {
            placed_at_size = box.size();
            box.move(40, 30);
        };
        when_open([&](QMessageBox* box) {
            // Equal sizes show the hook saw the box already laid out. The position shows that
            // showing the box kept the move.
            QCOMPARE(placed_at_size, box->size());
            QCOMPARE(box->pos(), QPoint(40, 30));
            QCOMPARE(box->text(), QString("Would you like to save this score?"));
            QCOMPARE(box->windowTitle(), QString("save score?"));
            QCOMPARE(box->icon(), QMessageBox::Question);
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // Yes comes first and is the default, which is what lets Return answer yes in
            // answers().
            QCOMPARE(box->buttons().first(), box->button(QMessageBox::Yes));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
            QCOMPARE(box->parentWidget(), &owner);
            QVERIFY(box->isModal());
            // A screen reader hears what the icon says, not "image".
            int named_pictures = 0;
            for (QLabel* label : box->findChildren<QLabel*>()) {
                // Only labels carrying a pixmap count as pictures; the icon's label must be the
                // single one.
                if (label->pixmap().isNull()) continue;
                QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(label);
                QVERIFY(icon);
                QCOMPARE(icon->text(QAccessible::Name), QString("Question"));
                ++named_pictures;
            }
            QCOMPARE(named_pictures, 1);
            // A screen reader reads the question with what it is about.
            QStringList read;
            // Exactly one text label is expected. Its accessible name is the third argument of
            // ask_yes_no, not the shown text.
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            }
            QCOMPARE(read, QStringList({"Cy: 35, Medium. Would you like to save this score?"}));
            box->button(QMessageBox::Yes)->click();
        });
        // The arguments are the question, the title and the words a screen reader hears; the call
        // returns only after the click above.
        QCOMPARE(boxes.ask_yes_no(Text::value("Would you like to save this score?"), Text::value("save score?"),
                                  Text::value("Cy: 35, Medium. Would you like to save this score?")),
                 MessageBox::yes);
        QVERIFY(prepared);
        // Answered, the box gives the keyboard back to its window, with or
        // without a window manager to do so.
        QTRY_VERIFY(owner.isActiveWindow());
    }

    void answers() {
        QtMessageBox boxes;
        when_open([&](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        // Return presses the default button, so the answer is yes.
        QCOMPARE(boxes.ask_yes_no(Text::value("?"), Text::value("t"), Text::value("")), int(MessageBox::yes));
        when_open([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
        QCOMPARE(boxes.ask_yes_no(Text::value("?"), Text::value("t"), Text::value("")), int(MessageBox::no));
    }

    // Yes or No, nothing else: no cancel by Escape or by closing the box.
    void onlyYesOrNoAnswers_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close request") << false;
    }
    void onlyYesOrNoAnswers() {
        QFETCH(bool, escape);
        QtMessageBox boxes;
        when_open([&](QMessageBox* box) {
            // Neither Escape nor a close request may dismiss the box; only the Yes click ends it.
            QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
            // The void cast gives both arms of the conditional the same type.
            escape ? QTest::keyClick(box, Qt::Key_Escape) : void(box->close());
            QVERIFY(box->isVisible());
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(boxes.ask_yes_no(Text::value("?"), Text::value("t"), Text::value("")), int(MessageBox::yes));
    }

    void timersRunWhileTheBoxIsOpen() {
        QtTimerService timers;
        Timer tick(10, true);
        int fired = 0;
        timers.bind(tick, [&] { ++fired; });
        // After sync the real timer follows tick, so it is counting before the box opens.
        timers.sync();
        QtMessageBox boxes;
        when_open([&](QMessageBox* box) {
            // The box's own event loop must deliver at least five ticks while ask_yes_no still
            // waits.
            QTRY_VERIFY(fired >= 5);
            box->button(QMessageBox::No)->click();
        });
        boxes.ask_yes_no(Text::value("?"), Text::value("t"), Text::value(""));
        QVERIFY(fired >= 5);
    }

    void informationBox() {
        QtMessageBox boxes;
        when_open([](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->text(), QString("The page could not be opened."));
            box->button(QMessageBox::Ok)->click();
        });
        // An information box offers only Ok; inform returns once it is clicked.
        boxes.inform(Text::value("The page could not be opened."), Text::value("Play More Games"));
    }
};

// QTEST_MAIN creates the application object that the widgets and timers need.
QTEST_MAIN(MessageBoxTest)
#include "message_box.moc"
