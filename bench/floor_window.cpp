// The floor for start-up and memory: a bare Qt Widgets window with a menu
// bar and nothing else, the same size as the game's. With
// SNAKE_EXIT_AFTER_FIRST_FRAME set it quits once its first frame is painted.
#include <cstdlib>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "qt/startup_stages.h"

namespace {
class Surface : public QWidget {
public:
    Surface() { setFixedSize(298, 274); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!painted_) mark_stage("paint");
        QPainter(this).fillRect(rect(), Qt::white);
        if (!painted_ && qEnvironmentVariableIsSet("SNAKE_EXIT_AFTER_FIRST_FRAME")) {
            // As the game does: once the window system has the frame, end.
            QTimer::singleShot(0, qApp, [] {
                mark_stage("painted");
                QGuiApplication::sync();
                mark_stage("on screen");
                std::_Exit(0);
            });
        }
        painted_ = true;
    }

private:
    bool painted_ = false;
};
}   // namespace

int main(int argc, char** argv) {
    mark_stage("main");
    QApplication app(argc, argv);
    mark_stage("application");
    QMainWindow window;
    window.setWindowTitle("Floor");
    for (const char* item : {"New", "Level", "my score", "Back", "Exit"}) window.menuBar()->addAction(item);
    window.setCentralWidget(new Surface);
    mark_stage("windows built");
    window.show();
    mark_stage("shown");
    return app.exec();
}
