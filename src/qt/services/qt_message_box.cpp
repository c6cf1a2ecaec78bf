#include "qt/services/qt_message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include "qt/language/words.h"

QtMessageBox::QtMessageBox(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

QWidget* QtMessageBox::prepare() {
    if (before_open) before_open();
    if (parent_) return parent_();
    return QApplication::activeWindow();
}

namespace {

// A box that its owner places when it is shown.
class PlacedBox : public QMessageBox {
public:
    PlacedBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent,
              const std::function<void(QWidget&)>& place)
        : QMessageBox(icon, title, text, buttons, parent), place_(place) {}

protected:
    void showEvent(QShowEvent* event) override {
        // The box has its final size now, and is not yet on the screen.
        QMessageBox::showEvent(event);
        if (place_) place_(*this);
    }

private:
    std::function<void(QWidget&)> place_;
};

// A question answered by Yes or No only: it has no cancel, so Escape does
// nothing and the frame offers no close button (where the window system
// listens); a close request from elsewhere (Alt+F4) is refused.
class YesNoBox : public PlacedBox {
public:
    YesNoBox(const QString& title, const QString& text, const QString& spoken, QWidget* parent,
             const std::function<void(QWidget&)>& place)
        : PlacedBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent, place) {
        // QMessageBox adds the close button and system menu to any flags given.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
        setDefaultButton(QMessageBox::Yes);
        // The question icon is a picture without a name: a screen reader
        // would call it an unnamed image.
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->text().isEmpty() && !label->pixmap().isNull())
                //: What a screen reader calls the question mark of the save question.
                label->setAccessibleName(words(TR("SaveQuestion", "Question")));
            // A screen reader reads the question as its label's name.
            if (!spoken.isEmpty() && label->text() == text) label->setAccessibleName(spoken);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) return;
        PlacedBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // Answered: the box closes itself.
        if (clickedButton()) {
            PlacedBox::closeEvent(event);
        } else {
            event->ignore();
        }
    }
};

}   // namespace

namespace {
// The window a box belonged to has the keyboard again once the box is
// answered. A window manager would see to that; without one, nothing would
// have it.
void give_keyboard_back(const QPointer<QWidget>& owner) {
    if (owner && owner->isVisible()) owner->activateWindow();
}
}   // namespace

int QtMessageBox::ask_yes_no(const Text& text, const Text& title, const Text& spoken) {
    const QPointer<QWidget> owner = prepare();
    YesNoBox box(words(title), words(text), words(spoken), owner, place);
    const int answer = box.exec() == QMessageBox::Yes ? yes : no;
    give_keyboard_back(owner);
    return answer;
}

void QtMessageBox::inform(const Text& text, const Text& title) {
    const QPointer<QWidget> owner = prepare();
    PlacedBox box(QMessageBox::Information, words(title), words(text), QMessageBox::Ok, owner, place);
    box.exec();
    give_keyboard_back(owner);
}
