// Cost of a full repaint of the playfield during a game, and of a tick's
// redraw, against the floor of painting the background picture alone into
// the same window size.
// Run once per scale: paint_bench --scale=1, paint_bench --scale=2.
#include <benchmark/benchmark.h>

#include <cstring>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "game/key_codes.h"
#include "qt/fonts.h"
#include "qt/pictures.h"
#include "qt/playfield_widget.h"
#include "qt/resources.h"
#include "support/fakes.h"

namespace {

TestGame* game = nullptr;
PlayfieldWidget* playfield = nullptr;

QImage target() {
    const qreal ratio = playfield->devicePixelRatioF();
    QImage image(playfield->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void BM_FullRepaint(benchmark::State& state) {
    QImage image = target();
    for (auto _ : state) {
        playfield->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What a tick costs on screen: the snake moves one cell, the playfield
// redraws what changed and the window is repainted.
void BM_TickFrame(benchmark::State& state) {
    QImage image = target();
    const float start = game->by_order(0).left;
    for (auto _ : state) {
        game->f.move_snake();
        playfield->refresh();
        playfield->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        if (game->by_order(0).left > start + 135 * 10) {
            state.PauseTiming();
            for (auto& s : game->c().snake) s.left -= 135 * 11;
            playfield->refresh();
            playfield->render(&image);
            state.ResumeTiming();
        }
    }
}

void BM_BackgroundOnly(benchmark::State& state) {
    QImage image = target();
    const QImage background = pictures::background(playfield->devicePixelRatioF());
    for (auto _ : state) {
        QPainter p(&image);
        p.drawImage(QPointF(0, 0), background);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A game a little way in: a grown snake winding over the field, food shown.
void set_up_game() {
    game->new_game();
    auto& c = game->c();
    const int length = 60;
    c.snake.resize(length, c.snake[0]);
    game->f.added = static_cast<int16_t>(length - 9);
    for (int i = 0; i < length; ++i) {
        const int row = i / 20, col = (row % 2) ? 19 - i % 20 : i % 20;
        c.snake[i].left = 600.0f + 135.0f * col;
        c.snake[i].top = 1500.0f + 405.0f * row;
        c.snake[i].tag = static_cast<int16_t>(i);
        c.snake[i].visible = c.snake[i].loaded = true;
    }
    c.point1.left = 2400;
    c.point1.top = 3300;
}

}   // namespace

BENCHMARK(BM_BackgroundOnly);
BENCHMARK(BM_FullRepaint);
BENCHMARK(BM_TickFrame);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scale=", 8) == 0) qputenv("QT_SCALE_FACTOR", argv[i] + 8);
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    init_game_resources();
    fonts::load();
    TestGame t;
    game = &t;
    set_up_game();
    PlayfieldWidget widget(t.game.form1);
    playfield = &widget;
    widget.show();
    {   // First paint decodes pictures and lays out text: not part of a repaint.
        QImage warm = target();
        widget.render(&warm);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
