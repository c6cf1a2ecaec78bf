#pragma once
#include <QProxyStyle>

// The desktop's style, with the menu bar taking the keyboard as on Windows:
// arrows move, Enter or Down opens and chooses, Escape leaves. While the bar
// has the keyboard its current title is drawn highlighted, as an open menu's
// title is, so the player sees where the keys go (Fusion, for one, would
// highlight nothing until a menu opens).
class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
