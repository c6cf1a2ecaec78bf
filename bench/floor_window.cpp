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

namespace {
class Surface : public QWidget {
public:
    Surface() { setFixedSize(298, 274); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        if (!painted_ && qEnvironmentVariableIsSet("SNAKE_EXIT_AFTER_FIRST_FRAME")) {
            // As the game does: once the window system has the frame, end.
            QTimer::singleShot(0, qApp, [] {
                QGuiApplication::sync();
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
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    for (const char* item : {"New", "Level", "my score", "Back", "Exit"}) window.menuBar()->addAction(item);
    window.setCentralWidget(new Surface);
    window.show();
    return app.exec();
}
