#pragma once
#include <QWidget>

// Tells a screen reader of something that happened where the focus is not:
// to assistive technology an alert that shows up with the text as its name,
// which screen readers speak at once. On the screen it is nothing: it
// paints nothing and takes no clicks or keys.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override {}
};
