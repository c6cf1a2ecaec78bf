#include "qt/first_frame_exit.h"

#include <cstdlib>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "qt/startup_stages.h"

namespace {
class FirstFrameExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The paint is done once control is back in the event loop; the
        // window system has it once it has answered a round trip. Ending
        // at once leaves tearing down out of the measurement.
        if (event->type() == QEvent::Paint) {
            mark_stage("paint");
            QTimer::singleShot(0, qApp, [] {
                mark_stage("painted");
                QGuiApplication::sync();
                mark_stage("on screen");
                std::_Exit(0);
            });
        }
        return false;
    }
};
}   // namespace

void exit_after_first_frame_if_asked(QWidget* widget) {
    if (!qEnvironmentVariableIsSet("SNAKE_EXIT_AFTER_FIRST_FRAME")) return;
    widget->installEventFilter(new FirstFrameExit(widget));
}
