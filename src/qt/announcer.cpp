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

// Where the notifications stand: to assistive technology a window of its
// own inside the game's window. Orca names the dialog a notification stands
// in before each one ("Scores dialog, notification Saved"), though it said
// the dialog when the window opened; in a window of their own the
// notifications are heard alone, as in the main window.
class Holder : public QWidget {
public:
    explicit Holder(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("Notifications"));
        set_accessible_role(this, QAccessible::Window);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}   // namespace

void Announcer::announce(const QString& text) {
    if (!holder_) holder_ = new Holder(&window_);
    // The showing is what a screen reader hears, with the name already set.
    // Hidden again at once: shown, it would be heard again each time its
    // window comes back to the screen.
    auto* notification = new Notification(holder_, text);
    notification->show();
    notification->hide();
    recent_.emplace_back(notification);
    while (recent_.size() > kept) {
        delete recent_.front().data();
        recent_.pop_front();
    }
}
