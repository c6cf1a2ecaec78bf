// Renders the pictures of the game for the documentation: the title screen,
// a game under way and a lost game with the score window. The game runs on
// the virtual clock with an autopilot, so the pictures come out the same on
// every run; the windows are the real ones.
// Usage: make_screenshots OUTPUT_FOLDER
// In the language the system asks for, as the game: LANGUAGE=de make_screenshots de
#include <cmath>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

#include "game/checked_arith.h"
#include "game/key_codes.h"
#include "qt/game_windows.h"
#include "qt/language/language.h"
#include "qt/main_window_view.h"
#include "qt/name_box.h"
#include "qt/score_window_view.h"
#include "support/fakes.h"

namespace {

// A game on the virtual clock, with the real windows to take pictures of.
struct ShotGame : TestGame {
    GameWindows windows{game};

    const Segment& front() { return by_order(0); }
    bool free_at(float left, float top) const {
        if (left < 0 || left + 135 >= 4460 || top < 615 || top + 135 > 4000) return false;
        for (int i = 0; i <= f.added + 8; ++i) {
            const Segment& s = f.controls.snake[i];
            if (s.tag != f.added + 8 && std::abs(s.left - left) < 135 && std::abs(s.top - top) < 135) return false;
        }
        return true;
    }
    // One tick, heading for the food by the safest of the shorter ways.
    void autopilot_tick() {
        const Segment& head = front();
        const auto& food = f.controls.point1;
        const float ddx = food.left - head.left, ddy = food.top - head.top;
        struct Way {
            int16_t key;
            int dx, dy;
            float gain;
        };
        Way ways[] = {{vk::right, 1, 0, ddx}, {vk::left, -1, 0, -ddx}, {vk::down, 0, 1, ddy}, {vk::up, 0, -1, -ddy}};
        std::sort(std::begin(ways), std::end(ways), [](const Way& a, const Way& b) { return a.gain > b.gain; });
        for (const Way& w : ways) {
            if (w.dx == -f.dx && w.dy == -f.dy) continue;
            if (!free_at(head.left + 135.0f * w.dx, head.top + 135.0f * w.dy)) continue;
            int16_t key = w.key;
            game.run([&] { f.Form_KeyDown(key, 0); });
            break;
        }
        clock.advance(f.controls.Timer1.interval());
    }
};

QImage shot(QWidget& w) { return w.grab().toImage(); }

void save(const QImage& image, const QString& folder, const char* name) {
    const QString path = folder + "/" + name;
    if (!image.save(path)) qFatal("cannot write %s", qPrintable(path));
    qInfo("%s", qPrintable(path));
}

// Two windows side by side on a plain desk, as they stand on the screen.
QImage side_by_side(const QImage& left, const QImage& right) {
    const int gap = 16, margin = 12;
    const qreal ratio = left.devicePixelRatio();
    const QSize l = left.size() / ratio, r = right.size() / ratio;
    QImage desk(QSize(margin * 2 + l.width() + gap + r.width(), margin * 2 + std::max(l.height(), r.height())) * ratio,
                QImage::Format_RGB32);
    desk.setDevicePixelRatio(ratio);
    desk.fill(QColor(0x3a, 0x45, 0x4f));
    QPainter p(&desk);
    p.drawImage(QPoint(margin, margin), left);
    p.drawImage(QPoint(margin + l.width() + gap, margin), right);
    return desk;
}

}   // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    language::install();

    ShotGame g;
    save(shot(g.windows.main()), folder, "title.png");

    g.game.run([&] { g.f.MNUnew_Click(); });
    while (g.game.module1.score < 60 && is_true(g.f.playing)) g.autopilot_tick();
    save(shot(g.windows.main()), folder, "playing.png");

    // Straight on into the nearest wall.
    while (is_true(g.f.playing)) g.clock.advance(g.f.controls.Timer1.interval());
    QTest::keyClicks(g.windows.scores().name_box(), QStringLiteral("Anna"));
    save(side_by_side(shot(g.windows.main()), shot(g.windows.scores())), folder, "lost.png");
    // The save question's answer, then a look-up of the entry saved.
    QTest::keyClick(g.windows.scores().name_box(), Qt::Key_Return);
    g.game.run([&] { g.f.MNUscore_Click(); });
    QTest::keyClicks(g.windows.scores().name_box(), QStringLiteral("anna"));
    QTest::keyClick(g.windows.scores().name_box(), Qt::Key_Return);
    save(side_by_side(shot(g.windows.main()), shot(g.windows.scores())), folder, "look-up.png");
    return 0;
}
