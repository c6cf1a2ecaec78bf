#include "qt/announcer.h"

#include "qt/accessible_role.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    set_accessible_role(this, QAccessible::AlertMessage);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text) {
    // Shown anew for every message: the showing is what a screen reader
    // hears, with the name already set.
    hide();
    setAccessibleName(text);
    show();
}
