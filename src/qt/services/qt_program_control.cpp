/*
 * Ends the program either normally, by closing every window and leaving the event loop with status
 * 0, or on failure, by writing the message to standard error before the box.
 */
#include "qt/services/qt_program_control.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QMessageBox>

#include "qt/language/words.h"

void QtProgramControl::end() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void QtProgramControl::fail(const Text& message) {
    const QString text = words(message);
    std::fprintf(stderr, "snake: %s\n", text.toLocal8Bit().constData());
    // Flushed here because std::_Exit ends the process without flushing any stream.
    std::fflush(stderr);
    QMessageBox::critical(QApplication::activeWindow(), words(TR("MainWindow", "Snake")), text);
    // Not std::exit: static destructors must not run under a live application.
    std::_Exit(1);
}
