#pragma once
#include <optional>
#include <QPoint>

class QWidget;
struct WindowState;

// Keeps a top-level window on the screen as the game's model has it: shown,
// hidden, brought to the front on every show of the model. A window shown
// again comes back exactly where it was, unless it is sent somewhere first;
// a window manager would otherwise place it anew (openbox moves it).
class WindowPresence {
public:
    // `may_activate`: whether a window brought to the front may take the
    // keyboard; not from another program the player is in.
    void follow(QWidget& window, const WindowState& state, bool may_activate = true);

    // Where the window's client area goes when it is next shown.
    void send_to(QPoint client_top_left) { place_ = client_top_left; }

private:
    void show(QWidget& window, bool activate);
    void hide(QWidget& window);

    std::optional<QPoint> place_;   // the client area's top-left corner
    unsigned seen_raise_count_ = 0;
};
