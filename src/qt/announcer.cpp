#include "qt/announcer.h"

#include <QWidget>

#include "qt/accessible_role.h"

namespace {

constexpr std::size_t kept = 16;

class Notification : public QWidget {
public:
    Notification(QWidget* window, const QString& text) : QWidget(window) {
        setObjectName(QStringLiteral("Announcer"));
        set_accessible_role(this, QAccessible::Notification);
        setAccessibleName(text);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}   // namespace

void Announcer::announce(const QString& text) {
    // The showing is what a screen reader hears, with the name already set.
    // Hidden again at once: shown, it would be heard again each time its
    // window comes back to the screen.
    auto* notification = new Notification(&window_, text);
    notification->show();
    notification->hide();
    recent_.emplace_back(notification);
    while (recent_.size() > kept) {
        delete recent_.front().data();
        recent_.pop_front();
    }
}
