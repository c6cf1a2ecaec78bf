#include "qt/window_place.h"

#include <QWidget>
#include <QWindow>

void WindowPlace::hide(QWidget& window) {
    place_ = window.geometry().topLeft();
    window.hide();
}

void WindowPlace::show(QWidget& window) {
    // Set on the native window: QWidget::move() to the place the widget
    // already records changes nothing, and the window system is then given
    // no position. The client area's place goes with the window's gravity.
    if (place_ && window.windowHandle()) window.windowHandle()->setPosition(*place_);
    window.show();
}
