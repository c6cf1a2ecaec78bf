#include "state/checked_arith.h"
#include "state/form1.h"
#include "state/game.h"

void Form1::move_snake() {
    auto& seg = controls.snake;
    auto& food = controls.point1;
    can_turn = kTrue;

    const int16_t last = checked::add16(added, 8);
    // Front and tail come only from the order numbers, never from indexes.
    for (scan_idx = 0; scan_idx <= last; ++scan_idx) {
        if (seg[scan_idx].tag == 0) head = scan_idx;
    }
    for (scan_idx = 0; scan_idx <= last; ++scan_idx) {
        if (seg[scan_idx].tag == last) tail = scan_idx;
    }
    // Move the food off the snake; later segments see its new place.
    for (scan_idx = 0; scan_idx <= last; ++scan_idx) {
        const Segment& s = seg[scan_idx];
        if (food.left >= s.left && checked::f32(s.left + 135.0f) > food.left &&
            food.top >= s.top && checked::f32(s.top + 135.0f) > food.top) {
            place_point();
        }
    }
    // Take the tail round to the front and renumber the chain behind it.
    for (move_idx = 0; move_idx <= last; ++move_idx) {
        if (move_idx != tail) continue;
        Segment& moved = seg[move_idx];
        const Segment& front = seg[head];
        moved.left = checked::f32(static_cast<float>(dx) * moved.width + front.left);
        moved.top = checked::f32(static_cast<float>(dy) * moved.height + front.top);
        for (renum_idx = 0; renum_idx <= last; ++renum_idx) {
            Segment& r = seg[renum_idx];
            r.tag = checked::add16(r.tag, 1);
            if (renum_idx != move_idx && r.left == moved.left && r.top == moved.top) {
                controls.Timer1.set_enabled(false);
                controls.Timer2.set_enabled(true);
            }
        }
        moved.tag = 0;
    }
}
