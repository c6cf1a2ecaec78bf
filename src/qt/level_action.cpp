/*
 * Gives each LevelAction its own accessibility interface. A factory, installed by the first
 * LevelAction built, answers Qt's queries for objects of class "LevelAction" with a
 * LevelItemAccessible. That interface reports a menu item with checkable and checked states, and
 * takes its parent, window and screen rectangle from the owning menu. It offers one press action,
 * which triggers the action. The interface holds the action, and the action holds its menu,
 * through QPointer, so once either is destroyed the interface reports invalid and returns empty
 * results.
 */
#include "qt/level_action.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QPointer>

namespace {

class LevelItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit LevelItemAccessible(LevelAction* action) : action_(action) {}

    // Every query that reaches into the menu checks this first, since either QPointer goes null
    // when its object is destroyed.
    bool isValid() const override { return action_ && action_->owner_menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QMenu* menu = isValid() ? action_->owner_menu() : nullptr;
        return menu ? menu->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(action_->owner_menu()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && action_ ? action_->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        QMenu* menu = action_->owner_menu();
        // actionGeometry is in the menu's coordinates, so it is shifted by the menu's screen
        // origin: an item at (0, 40) in a menu whose corner is at (300, 200) is reported at (300,
        // 240).
        return menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        QMenu* menu = action_->owner_menu();
        // Hidden while its menu is closed, not only when the action itself is hidden.
        s.invisible = !menu->isVisible() || !action_->isVisible();
        s.focused = menu->activeAction() == action_;
        s.disabled = !action_->isEnabled();
        // Set from the action, which the constructor always makes checkable.
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Disabled items and unknown action names do nothing; trigger() takes the same path as a
        // click, so the action group's exclusivity applies.
        if (action_ && action_->isEnabled() && name == pressAction()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<LevelAction> action_;
};

QAccessibleInterface* level_item_factory(const QString& class_name, QObject* object) {
    // Returning null for any other class leaves the object to Qt's other factories and its
    // defaults.
    if (class_name == QLatin1String("LevelAction")) {
        if (auto* action = qobject_cast<LevelAction*>(object)) return new LevelItemAccessible(action);
    }
    return nullptr;
}

}   // namespace

LevelAction::LevelAction(const QString& text, QMenu* menu) : QAction(text, menu), menu_(menu) {
    // The static is initialised once, on the first construction, so the factory is installed once
    // however many level items are built.
    static const bool factory_installed = [] {
        QAccessible::installFactory(level_item_factory);
        return true;
    }();
    Q_UNUSED(factory_installed);
    setCheckable(true);
}
