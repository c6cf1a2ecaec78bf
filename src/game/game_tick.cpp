#include <string>

#include "forms/levels.h"
#include "game/announcements.h"
#include "game/checked_arith.h"
#include "game/game.h"
#include "forms/levels.h"
#include "game/main_window.h"
#include "game/playfield.h"
#include "game/runtime_error.h"

namespace {
// Sum of two positions, rounded to a float before it is compared.
inline float sum(float a, float b) { return checked::f32(a + b); }
}   // namespace

void Form1::load_segment(int16_t index) {
    auto& seg = controls.snake;
    const auto i = static_cast<size_t>(index);
    if (index < 0) checked::overflow();
    if (i < seg.size() && seg[i].loaded)
        //: What went wrong, as %2 of "Run-time error '%1':": a window was opened a second time (a
        //: programmer's term).
        throw RunTimeError(errors::already_loaded, TR("RunTimeError", "Object already loaded"));
    if (i >= seg.size()) {
        Segment unloaded;
        unloaded.loaded = false;
        seg.resize(i + 1, unloaded);
    }
    Segment s = seg[0];   // the look and size of element 0
    s.loaded = true;
    s.visible = false;
    seg[i] = s;
}

void Form1::Timer1_Timer() {
    auto& c = controls;
    // Segments grown in this tick. Not reset between the two meal tests: a
    // second meal in the same tick adds its points but no segment.
    int grown = 0;

    auto meal = [&] {
        game_.module1.score = checked::add16(points, game_.module1.score);
        c.score2lbl.caption = std::to_string(game_.module1.score);
        game_.announce(announcements::meal(game_.module1.score));
        game_.sounds.cue(Cue::meal);
        place_point();
        const Level* level = find_level(game_.module1.level);
        const int growth = level ? level->growth_per_meal : 0;
        while (grown < growth) {
            const int16_t new_seg = checked::add16(added, 9);
            load_segment(new_seg);
            c.snake[new_seg].tag = new_seg;
            move_snake();
            Segment& s = c.snake[new_seg];
            s.left = checked::f32(static_cast<float>(dx) * s.width + c.snake[head].left);
            s.top = checked::f32(static_cast<float>(dy) * s.height + c.snake[head].top);
            added = checked::add16(added, 1);
            ++grown;
            s.visible = true;
        }
    };

    move_snake();
    {
        const Segment& t = c.snake[head];
        const bool right = sum(t.width, t.left) >= playfield::right_wall;
        const bool left = t.left < playfield::left_wall;
        const bool top = sum(c.score1lbl.height, playfield::top_wall_below_status) > t.top;
        const bool bottom = sum(t.height, t.top) > playfield::bottom_wall;
        if (right || left || top || bottom) {
            game_.sounds.cue(Cue::lost_wall);
            game_over();
        }
    }
    {
        const Segment& t = c.snake[head];
        const auto& f = c.point1;
        if (sum(f.left, f.width) >= t.left && t.left > f.left && sum(f.top, f.height) >= t.top &&
            sum(t.top, t.height) > f.top)
            meal();
    }
    {
        const Segment& t = c.snake[head];
        const auto& f = c.point1;
        if (sum(f.top, f.height) >= t.top && t.top > f.top && sum(f.left, f.width) >= t.left &&
            sum(t.left, t.width) > f.left)
            meal();
    }
    // A step into the body ends the game a moment later (Timer2): no guide
    // meanwhile.
    if (is_true(playing) && c.Timer1.enabled()) game_.sounds.after_step(*this, c.Timer1.interval());
}
