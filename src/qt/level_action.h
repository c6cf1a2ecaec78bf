#pragma once
#include <QAction>
#include <QMenu>
#include <QPointer>

// An item of the Level menu: one choice of three, marked when in force. To
// assistive technology it is a menu item that can be checked (Qt's own
// menu items tell only whether they are checked, not that they can be).
class LevelAction : public QAction {
    Q_OBJECT
public:
    LevelAction(const QString& text, QMenu* menu);

    QMenu* owner_menu() const { return menu_; }

private:
    QPointer<QMenu> menu_;
};
