/*
 * Shows modal Qt message boxes for the game: each box first calls prepare, which runs the
 * before_open hook when one is set and picks the owner window, then runs exec, which blocks until
 * the player answers.
 */
#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

QtMessageBox::QtMessageBox(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}

QWidget* QtMessageBox::prepare() {
    if (before_open) before_open();
    if (parent_) return parent_();
    return QApplication::activeWindow();
}

int QtMessageBox::ask_yes_no(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, prepare());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape answers No rather than Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? yes : no;
}

void QtMessageBox::inform(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, prepare());
    box.exec();
}
