#pragma once
#include <deque>
#include <QPointer>
#include <QString>

class QWidget;

// Tells a screen reader of something that happened where the focus is not,
// in one window: to assistive technology a notification that shows up with
// the text as its name. Orca speaks a notification the moment it shows
// ("notification Game paused!"); of an alert shown inside a window it says
// nothing. On the screen it is nothing: it paints nothing and takes no
// clicks or keys. Heard only while the window is on the screen.
class Announcer {
public:
    explicit Announcer(QWidget& window) : window_(window) {}

    void announce(const QString& text);

private:
    QWidget& window_;
    QPointer<QWidget> holder_;   // made with the first notification
    // The latest notifications. Each text has one of its own: a screen
    // reader reads the name when it gets to the event, maybe after the next
    // one has come.
    std::deque<QPointer<QWidget>> recent_;
};
