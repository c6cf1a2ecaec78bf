#pragma once
#include <QtGlobal>

class QByteArray;
class QWidget;

// Which of the game's windows the game last gave the keyboard to, so that a
// window manager's late request cannot take it back.
//
// Under Wine with a window manager, a box that closes makes the manager hand
// the keyboard to the window that had it before the box (the score window),
// a moment after the game has given it to the main window: Wine does not
// tell the manager of a program's own activation, and follows the manager's
// request when it comes. Wine passes such a request on as a click on the
// window's menu; the score window has no menu, so no real click is ever
// turned down.
namespace keyboard_handover {

// The game has activated `window` (a top-level window of its own).
void given_to(QWidget& window);

// Whether `window` turns down being activated: asked by the window system
// on another's behalf (not by a click in the window), while the game has
// given the keyboard to another of its windows that is still on the
// screen. A click in the window is the player's choice, and ends that.
bool turns_down(const QWidget& window, bool on_request);

// For QWidget::nativeEvent of a window without a menu: answers a Windows
// activation request that the window turns down. Nothing elsewhere.
bool answer_activation(const QWidget& window, const QByteArray& type, void* message, qintptr* result);

}   // namespace keyboard_handover
