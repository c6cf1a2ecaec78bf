#pragma once
#include <optional>
#include <QPoint>

class QWidget;

// Where a top-level window was when it was hidden, so that it comes back to
// the same place: a window manager would otherwise place a window that is
// shown again anew (openbox moves it elsewhere).
class WindowPlace {
public:
    void hide(QWidget& window);
    void show(QWidget& window);
    bool kept() const { return place_.has_value(); }

private:
    std::optional<QPoint> place_;   // the client area's top-left corner
};
