/*
 * describe_menu_title stores the menu bar and a description as dynamic properties on a title
 * action, and installs a factory once. Qt asks that factory for accessible interfaces. It answers
 * only for actions that carry the description and a bar property resolving to a QMenuBar. For
 * those it builds a MenuTitleAccessible: a menu item named by the title, with the stored
 * description, the title's menu as its one child, and a show-menu action. Bar and title are held
 * through QPointer, so the interface turns invalid once either is destroyed.
 */
#include "qt/menu_title.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVariant>
#include <QWindow>

namespace {

// Kept on the title itself, where the factory finds them.
constexpr const char* description_property = "snakeMenuTitleDescription";
// Holds the bar as a QObject* in a QVariant; the factory reads it back with qobject_cast.
constexpr const char* bar_property = "snakeMenuTitleBar";

// What Qt's own interface for an item of a menu bar tells, and the
// description.
class MenuTitleAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuTitleAccessible(QMenuBar* bar, QAction* title) : bar_(bar), title_(title) {}

    bool isValid() const override { return bar_ && title_; }
    QObject* object() const override { return title_; }
    QWindow* window() const override { return isValid() ? bar_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(bar_.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = isValid() ? title_->menu() : nullptr;
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    // The title's menu is its only child, at index 0, matching child() and indexOfChild().
    int childCount() const override { return isValid() && title_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return isValid() && child && child->object() == title_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        // Mnemonic markers are dropped from the name: "&Level" is told as "Level".
        if (t == QAccessible::Name) return QString(title_->text()).remove(QLatin1Char('&'));
        if (t == QAccessible::Description) return title_->property(description_property).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // Bar coordinates shifted by the bar's screen origin give the rectangle on screen.
        return bar_->actionGeometry(title_).translated(bar_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !bar_->isVisible() || !title_->isVisible();
        s.focused = bar_->activeAction() == title_;
        s.disabled = !title_->isEnabled();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override {
        if (!isValid() || !title_->isEnabled() || name != showMenuAction()) return;
        // As the bar's own items do: open the menu, or close it when open.
        if (title_->menu() && title_->menu()->isVisible()) {
            title_->menu()->hide();
        } else {
            bar_->setActiveAction(title_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QMenuBar> bar_;
    QPointer<QAction> title_;
};

QAccessibleInterface* menu_title_factory(const QString&, QObject* object) {
    auto* title = qobject_cast<QAction*>(object);
    // The description property marks a described title; any other action gets null and keeps Qt's
    // default interface.
    if (!title || !title->property(description_property).isValid()) return nullptr;
    auto* bar = qobject_cast<QMenuBar*>(title->property(bar_property).value<QObject*>());
    return bar ? new MenuTitleAccessible(bar, title) : nullptr;
}

}   // namespace

void describe_menu_title(QMenuBar& bar, QAction& title, const QString& description) {
    // The static is initialised on the first call only, so the factory is installed once.
    static const bool factory_installed = [] {
        QAccessible::installFactory(menu_title_factory);
        return true;
    }();
    Q_UNUSED(factory_installed);
    // Set on every call, so describing the same title again replaces its bar and description.
    title.setProperty(bar_property, QVariant::fromValue(static_cast<QObject*>(&bar)));
    title.setProperty(description_property, description);
}
