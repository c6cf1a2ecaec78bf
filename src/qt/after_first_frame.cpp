/*
 * Runs a callback once after a widget's first paint: a filter object parented to the widget
 * removes itself at the first Paint event, then queues the callback and its own deletion.
 */
#include "qt/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* widget, std::function<void()> then) : QObject(widget), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Once the paint is done and control is back in the event loop.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        // Returning false lets every event, the paint included, go on as usual.
        return false;
    }

private:
    std::function<void()> then_;
};
}   // namespace

void after_first_frame(QWidget* widget, std::function<void()> then) {
    widget->installEventFilter(new AfterFirstFrame(widget, std::move(then)));
}
