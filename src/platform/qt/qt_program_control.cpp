#include "platform/qt/qt_program_control.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QMessageBox>

void QtProgramControl::end() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void QtProgramControl::fail(const std::string& message) {
    std::fprintf(stderr, "snake: %s\n", message.c_str());
    std::fflush(stderr);
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Snake"), QString::fromStdString(message));
    // Not std::exit: static destructors must not run under a live application.
    std::_Exit(1);
}
