#pragma once
// A game on the real Qt timers and windows, with fakes for what must not
// reach the real desktop (message boxes, the score store, the browser).
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include "game/checked_arith.h"
#include "qt/game_windows.h"
#include "qt/main_window_view.h"
#include "qt/playfield_widget.h"
#include "qt/score_window_view.h"
#include "qt/services/qt_timer_service.h"
#include "qt/twips.h"
#include "support/fakes.h"

struct QtTestGame : FakeServices {
    QtTimerService timers;
    Game game{services({.timers = &timers})};
    GameWindows windows{game};
    Form1& f = game.form1;
    MainWindowControls& c() { return game.form1.controls; }

    QtTestGame() {
        game.run([this] { game.Main(); });
    }

    MainWindowView& main() { return windows.main(); }
    ScoreWindowView& scores() { return windows.scores(); }

    // What the playfield shows now, in device pixels.
    QImage playfield_image() { return main().playfield()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    qreal ratio() { return main().playfield()->devicePixelRatioF(); }
    // The device pixel at a point given in twips.
    QColor pixel_at(const QImage& image, double x_twips, double y_twips) {
        const qreal r = ratio();
        return image.pixelColor(int(x_twips / twips::per_pixel * r), int(y_twips / twips::per_pixel * r));
    }

    // A key pressed in the main window, as the keyboard sends it.
    void send_key(QEvent::Type type, Qt::Key key, bool autorepeat = false) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), autorepeat);
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &main()) target = main().playfield();
        QApplication::sendEvent(target, &e);
    }
    void click_key(Qt::Key key) {
        send_key(QEvent::KeyPress, key);
        send_key(QEvent::KeyRelease, key);
    }

    const Segment& front() {
        for (int i = 0; i <= f.added + 8; ++i) {
            if (c().snake[i].tag == 0) return c().snake[i];
        }
        return c().snake[0];
    }
};

// The notifications a window has shown to assistive technology, oldest
// first (it keeps the latest few): what a screen reader speaks as they come.
inline QStringList notifications_of(const QWidget& window) {
    QStringList said;
    for (QWidget* w : window.findChildren<QWidget*>(QStringLiteral("Announcer"))) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i && i->role() == QAccessible::Notification) said << i->text(QAccessible::Name);
    }
    return said;
}

inline bool is_segment_grey(const QColor& c) { return c == QColor(64, 64, 64); }
inline bool is_dark(const QColor& c) { return c.red() < 70 && c.green() < 70 && c.blue() < 70; }
