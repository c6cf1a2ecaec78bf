#include "game/checked_arith.h"
#include "game/game.h"
#include "game/main_window.h"

namespace {
// The loops count in 32 bits; a count past the 16-bit range is an overflow,
// as every game number's is.
inline int bound(int16_t added) { return checked::add16(added, 8); }
inline void check_end(int last) { checked::to16(last + 1); }
}   // namespace

void Form1::move_snake() {
    auto& seg = controls.snake;
    auto& food = controls.point1;
    can_turn = kTrue;

    const int last = bound(added);
    // Front and tail come only from the order numbers, never from indexes.
    for (int i = 0; i <= last; ++i) {
        if (seg[i].tag == 0) head = static_cast<int16_t>(i);
    }
    for (int i = 0; i <= last; ++i) {
        if (seg[i].tag == last) tail = static_cast<int16_t>(i);
    }
    // Move the food off the snake; later segments see its new place.
    for (int i = 0; i <= last; ++i) {
        const Segment& s = seg[i];
        if (food.left >= s.left && checked::f32(s.left + main_window::segment_size) > food.left && food.top >= s.top &&
            checked::f32(s.top + main_window::segment_size) > food.top) {
            place_point();
        }
    }
    check_end(last);
    // Take the tail round to the front and renumber the chain behind it.
    Segment& moved = seg[tail];
    const Segment& front = seg[head];
    moved.left = checked::f32(static_cast<float>(dx) * moved.width + front.left);
    moved.top = checked::f32(static_cast<float>(dy) * moved.height + front.top);
    bool collided = false;
    for (int r = 0; r <= last; ++r) {
        Segment& s = seg[r];
        s.tag = checked::add16(s.tag, 1);
        if (r != tail && s.left == moved.left && s.top == moved.top) collided = true;
    }
    if (collided) {
        controls.Timer1.set_enabled(false);
        controls.Timer2.set_enabled(true);
    }
    moved.tag = 0;
}
