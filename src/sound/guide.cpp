#include "sound/guide.h"

#include <algorithm>
#include <cmath>

#include "sound/synth.h"

namespace guide {

namespace {

// Distances beyond this (in twips, about the playfield's size) sound as far
// as any.
constexpr double far_twips = 2700;

bool past_wall(const Scene& s, Cell c) {
    return c.left + s.step >= s.right_wall || c.left < s.left_wall || c.top < s.top_wall ||
           c.top + s.step > s.bottom_wall;
}

}   // namespace

Reading read(const Scene& s) {
    Reading r;
    // As the tick eats: the head overlaps the food in a column (or row) when
    // it lies less than a step before it, or up to a step past it.
    const double across = s.head.left - s.food.left;
    const double down = s.head.top - s.food.top;
    r.in_column = across > -s.step && across <= s.step;
    r.in_row = down > -s.step && down <= s.step;

    // Never faint when off the column: a small pan is hard to hear.
    if (!r.in_column) {
        const double side = std::min(1.0, std::abs(across) / far_twips);
        r.pan = (across > 0 ? -1 : 1) * (0.55 + 0.45 * side);
    }
    // Off the row, at least a major third away from the in-row pitch; up to
    // an octave.
    if (!r.in_row) {
        const double semis = 4 + 8 * std::min(1.0, std::abs(down) / far_twips);
        r.hz = in_row_hz * std::pow(2.0, (down > 0 ? semis : -semis) / 12);
    }
    const double steps = (std::abs(across) + std::abs(down)) / s.step;
    const double near = 1.0 - std::min(1.0, steps / 40);
    r.loudness = 0.25 + 0.35 * near;
    r.period_ms = static_cast<int>(std::lround(250 + 350 * (1 - near)));

    // Two steps ahead: a player needs more than one step to hear it and
    // turn (a tenth of a second at Medium).
    if (s.dx != 0 || s.dy != 0) {
        for (int ahead = 1; ahead <= warning_steps && r.danger == Danger::none; ++ahead) {
            const Cell at{s.head.left + static_cast<float>(s.dx * ahead) * s.step,
                          s.head.top + static_cast<float>(s.dy * ahead) * s.step};
            if (past_wall(s, at)) {
                r.danger = Danger::wall;
            } else if (std::any_of(s.body.begin(), s.body.end(),
                                   [&](Cell c) { return c.left == at.left && c.top == at.top; })) {
                r.danger = Danger::body;
            }
        }
    }
    return r;
}

Clip beacon_clip(const Reading& r, double volume) {
    return synth::render("beacon", {synth::Note{0, 70, r.hz, r.hz, r.loudness * volume, r.pan, synth::Timbre::pure}});
}

Clip warning_clip(Danger danger, double volume) {
    using synth::Note;
    using synth::Timbre;
    if (danger == Danger::body) {
        return synth::render("warning: body", {Note{0, 45, 262, 262, 0.45 * volume, 0, Timbre::buzz},
                                               Note{60, 45, 262, 262, 0.45 * volume, 0, Timbre::buzz}});
    }
    // Short: a player turns as soon as it is heard, within the step.
    return synth::render("warning: wall", {Note{0, 70, 150, 130, 0.5 * volume, 0, Timbre::buzz}});
}

void Pacer::restart() {
    const double v = volume;
    *this = Pacer{};
    volume = v;
}

std::optional<Clip> Pacer::tick(const Scene& scene, int interval_ms) {
    since_ms_ += interval_ms;
    const Reading r = read(scene);
    if (!fresh_ && (r.in_column != was_in_column_ || r.in_row != was_in_row_)) line_changed_ = true;
    was_in_column_ = r.in_column;
    was_in_row_ = r.in_row;

    if (r.danger != Danger::none) {
        const bool due = r.danger != last_danger_ || since_ms_ >= warning_period_ms;
        last_danger_ = r.danger;
        if (!due) return std::nullopt;
        since_ms_ = 0;
        fresh_ = false;
        return warning_clip(r.danger, volume);
    }
    last_danger_ = Danger::none;
    const bool due = fresh_ || since_ms_ >= r.period_ms || (line_changed_ && since_ms_ >= shortest_gap_ms);
    if (!due) return std::nullopt;
    since_ms_ = 0;
    fresh_ = false;
    line_changed_ = false;
    return beacon_clip(r, volume);
}

}   // namespace guide
