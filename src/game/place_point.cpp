#include "game/checked_arith.h"
#include "game/game.h"
#include "game/main_window.h"
#include "game/playfield.h"

namespace {
// The food lands on a grid of 30 twips, drawn 0 to 135 steps across and down;
// the playfield's limits turn away the places outside it.
constexpr float grid_steps = 135.0f;
constexpr int16_t grid_step = 30;
}   // namespace

void Form1::place_point() {
    auto& food = controls.point1;
    RandomSource& rnd = game_.services.random;
    // Repeats whole attempts (reseed, two draws) until the place is accepted.
    for (;;) {
        rnd.reseed_from_clock();
        const int16_t n1 = checked::round16(checked::f32(rnd.next() * grid_steps));
        const int16_t n2 = checked::round16(checked::f32(rnd.next() * grid_steps));
        const int16_t x = checked::mul16(n1, grid_step);
        const int16_t y = checked::mul16(n2, grid_step);
        food.left = x;
        food.top = y;
        if (food.top < playfield::food_top_min) continue;
        if (food.left < playfield::food_left_min) continue;
        if (food.top > playfield::food_top_max) continue;
        return;
    }
}
