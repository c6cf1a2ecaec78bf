#pragma once
#include <functional>

class QWidget;

// Runs `then` once, in the event loop, after `widget`'s first paint: work
// that the first frame need not wait for.
void after_first_frame(QWidget* widget, std::function<void()> then);
