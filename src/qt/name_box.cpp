#include "qt/name_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "qt/focus_frame.h"

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
    // Room for the focus frame's two rings: the text starts clear of them.
    setTextMargins(2, 0, 2, 0);
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    // The handler may open a modal question; the box may be hidden by then.
    QPointer<NameBox> self(this);
    emit keyDown(event);
    if (self) QLineEdit::keyPressEvent(event);
}

void NameBox::focusInEvent(QFocusEvent* event) {
    // Reached by Tab, a line edit selects its text, which moves the caret
    // (the first time, even in an empty box). Assistive technology hears of
    // the caret at once and of the focus only afterwards: a screen reader
    // (Orca) follows the caret there silently and then takes the focus for
    // news it already has, and the player hears nothing. The box keeps its
    // caret where it is, and the focus is the first news.
    const bool by_tab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (!by_tab) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

void NameBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // On the green box the style's thin outline is hard to see.
    if (!hasFocus()) return;
    QPainter p(this);
    focus_frame::paint(p, *this, rect(), focus_frame::Ground::filled);
}
