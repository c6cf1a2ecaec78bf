/*
 * Keeps the window that the game last activated in one guarded pointer, which all three functions
 * share. On Windows, answer_activation turns down a mouse activation on the menu area while that
 * pointer names another visible window that is not minimized.
 */
#include "qt/keyboard_handover.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
QPointer<QWidget> given;
}   // namespace

void keyboard_handover::given_to(QWidget& window) { given = &window; }

// A click makes the clicked window the given one, so later requests for it pass.
bool keyboard_handover::turns_down(const QWidget& window, bool on_request) {
    if (!on_request) {
        given = const_cast<QWidget*>(&window);
        return false;
    }
    return given && given != &window && given->isVisible() && !given->isMinimized();
}

bool keyboard_handover::answer_activation(const QWidget& window, const QByteArray& type, void* message,
                                          qintptr* result) {
#ifdef Q_OS_WIN
    if (type != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_MOUSEACTIVATE) return false;
    if (!turns_down(window, LOWORD(msg->lParam) == HTMENU)) return false;
    *result = MA_NOACTIVATE;
    return true;
#else
    Q_UNUSED(window);
    Q_UNUSED(type);
    Q_UNUSED(message);
    Q_UNUSED(result);
    return false;
#endif
}
