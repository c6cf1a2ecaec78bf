/*
 * Gives a widget a chosen accessible role by storing it in a dynamic property and installing an
 * accessibility factory that builds a RoleAccessible for any widget carrying that property; for
 * other objects the factory returns null, so Qt's own interface applies.
 */
#include "qt/accessible_role.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace {

constexpr const char* role_property = "snakeAccessibleRole";

class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        // With no accessible name set, a label's own text serves as its name; otherwise the base
        // class answers.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* role_factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(role_property);
    if (!role.isValid()) return nullptr;
    return new RoleAccessible(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

}   // namespace

void set_accessible_role(QWidget* widget, QAccessible::Role role) {
    // A function-local static installs the factory on the first call only.
    static const bool factory_installed = [] {
        QAccessible::installFactory(role_factory);
        return true;
    }();
    Q_UNUSED(factory_installed);
    widget->setProperty(role_property, static_cast<int>(role));
}
