/*
 * Changes the proxied style in two places. It always turns on Alt-key navigation of menu bars. It
 * draws the selected item of a focused menu bar sunken, as an open menu's title is drawn, and
 * passes everything else through unchanged.
 */
#include "qt/menu_bar_style.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returned) const {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The title the keyboard is on: selected in a bar that has the focus.
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
        // Drawn from a copy, so the caller's option stays as it was.
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        QProxyStyle::drawControl(element, &lit, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
