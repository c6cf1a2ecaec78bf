// Cost of one game tick for snakes of different lengths.
#include <benchmark/benchmark.h>

#include "game/checked_arith.h"
#include "support/fakes.h"

namespace {

// Lays the snake out in one row moving right, front at the left of the
// field, food out of its way.
void lay_out(TestGame& t, int length) {
    auto& c = t.c();
    c.snake.resize(length, c.snake[0]);
    t.f.added = static_cast<int16_t>(length - 9);
    for (int i = 0; i < length; ++i) {
        c.snake[i].tag = static_cast<int16_t>(i);
        c.snake[i].left = 600.0f - 135.0f * i;
        c.snake[i].top = 2640;
        c.snake[i].visible = true;
        c.snake[i].loaded = true;
    }
    c.point1.left = 4000;
    c.point1.top = 1300;
    t.f.dx = 1;
    t.f.dy = 0;
}

void BM_Tick(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    TestGame t;
    t.new_game();
    lay_out(t, length);
    int steps = 0;
    for (auto _ : state) {
        t.f.Timer1_Timer();
        // Stay clear of the right wall: lay the snake out again now and then.
        if (++steps == 25) {
            state.PauseTiming();
            lay_out(t, length);
            steps = 0;
            state.ResumeTiming();
        }
    }
    if (!is_true(t.f.playing)) state.SkipWithError("the game ended during the benchmark");
    state.SetComplexityN(length);
}

}   // namespace

BENCHMARK(BM_Tick)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);
