#pragma once
#include <QAccessible>

class QWidget;

// Gives a widget another role for assistive technology than Qt's own for
// its class: a plain window that is a dialog, a label that is a heading.
// Its name stays what Qt would give: the accessible name, else a window's
// title or a label's text. Set before the widget is first asked about.
void set_accessible_role(QWidget* widget, QAccessible::Role role);
