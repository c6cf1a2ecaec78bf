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

    int ask_yes_no(const std::string& text, const std::string& title) override;
    void inform(const std::string& text, const std::string& title) override;

private:
    QWidget* parent_window() const;
    std::function<QWidget*()> parent_;
};
