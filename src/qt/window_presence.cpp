#include "qt/window_presence.h"

#include <QWidget>
#include <QWindow>

#include "forms/controls.h"
#include "qt/keyboard_handover.h"

void WindowPresence::follow(QWidget& window, const WindowState& state, bool may_activate) {
    if (state.visible && !window.isVisible()) show(window, may_activate);
    if (!state.visible && window.isVisible()) hide(window);
    if (state.raise_count != seen_raise_count_) {
        seen_raise_count_ = state.raise_count;
        if (state.visible && may_activate) {
            window.raise();
            window.activateWindow();
            keyboard_handover::given_to(window);
        }
    }
}

void WindowPresence::hide(QWidget& window) {
    place_ = window.geometry().topLeft();
    window.hide();
}

void WindowPresence::show(QWidget& window, bool activate) {
    // Shown on the screen but not given the keyboard: a window manager
    // would otherwise hand a new window the keys the player is typing.
    window.setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    // Always the client area's place, set on the native window: the window
    // system is then told to keep the client area there (static gravity),
    // whatever frame a window manager puts round it. A frame's place (as
    // QWidget::move gives) would make the window jump by the frame's size
    // on the next show. QWidget::move to the place the widget already
    // records would also tell the window system nothing.
    if (place_) {
        window.winId();   // the native window, made now if need be
        if (QWindow* native = window.windowHandle()) native->setPosition(*place_);
    }
    window.show();
}
