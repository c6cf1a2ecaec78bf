#include "qt/name_box.h"

#include <QKeyEvent>
#include <QPointer>

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {}

void NameBox::keyPressEvent(QKeyEvent* event) {
    // The handler may open a modal question; the box may be hidden by then.
    QPointer<NameBox> self(this);
    emit keyDown(event);
    if (self) QLineEdit::keyPressEvent(event);
}
