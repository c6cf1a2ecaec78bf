/*
 * Makes a QLabel act as a link, emitting clicked in three ways: a left press and release inside
 * it, Return, Enter or Space while it has focus, or an assistive technology's press action. A
 * factory, installed on the first construction, gives Qt a LinkLabelAccessible with the Link role.
 * While focused, the label draws a focus frame over its usual painting.
 */
#include "qt/link_label.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "qt/focus_frame.h"

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            // A set accessible name wins; otherwise the label's own text, such as "Play More
            // Games", names it.
            return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) emit static_cast<LinkLabel*>(widget())->clicked();
    }
};

QAccessibleInterface* link_label_factory(const QString& class_name, QObject* object) {
    // QAccessibleWidget needs a QWidget, so non-widget objects are turned away before the cast.
    if (class_name == QLatin1String("LinkLabel") && object && object->isWidgetType()) {
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    }
    return nullptr;
}

}   // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(link_label_factory);
        return true;
    }();
    Q_UNUSED(factory_installed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is ignored, so holding the key down clicks once.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    focus_frame::paint(p, *this, rect(), focus_frame::Ground::picture);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms the click; any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the label and releasing outside cancels the click; pressed_ is cleared first,
    // so a later release alone never clicks.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}
