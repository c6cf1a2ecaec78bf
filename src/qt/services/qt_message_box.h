#pragma once
#include <functional>

#include "platform/message_box.h"

class QWidget;

// Message boxes on QMessageBox. They run a nested event loop, so the game's
// timers keep firing while a box is open.
class QtMessageBox : public MessageBox {
public:
    // `parent` picks the window a box belongs to when it opens.
    explicit QtMessageBox(std::function<QWidget*()> parent = {});

    // Runs before a box opens, so the windows can show what the event has
    // changed so far: the box's nested loop paints them as they are.
    std::function<void()> before_open;
    // Runs as a box is shown, its size known: puts it where it covers
    // nothing the player needs to see (Qt would centre it on its window).
    std::function<void(QWidget& box)> place;

    int ask_yes_no(const Text& text, const Text& title, const Text& spoken) override;
    void inform(const Text& text, const Text& title) override;

private:
    QWidget* prepare();
    std::function<QWidget*()> parent_;
};
