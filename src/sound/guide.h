#pragma once
#include <optional>
#include <vector>

#include "platform/sound_output.h"

// The guide: while a game runs, a beacon tells where the food lies from the
// head, and a warning sounds when one of the next two steps would meet the
// wall or the body. Left and right are the screen's, not the snake's.
//
// - left/right: the beacon comes from the left or right ear; from the middle
//   when the head is in the food's column (a vertical step can eat it);
// - above/below: the beacon is higher when the food lies above, lower when
//   below, at `in_row_hz` when the head is in the food's row;
// - nearness: the nearer the food, the louder and more often the beacon;
// - a warning instead of the beacon while the wall or the body is one or two
//   steps ahead in the current direction.
namespace guide {

inline constexpr double in_row_hz = 660;

struct Cell {
    float left = 0, top = 0;
};

// What the guide looks at, in the playfield's twips.
struct Scene {
    Cell head;
    Cell food;
    int dx = 0, dy = 0;   // the current direction, one of them ±1
    float step = 135;     // a segment's size and the distance of a step
    // A segment is past a wall as the tick tests it: its left edge left of
    // left_wall, its right edge at right_wall or beyond, its top above
    // top_wall, its bottom below bottom_wall.
    float left_wall = 0, right_wall = 0, top_wall = 0, bottom_wall = 0;
    std::vector<Cell> body;   // the segments a step can meet (not the tail, which moves away)
};

enum class Danger { none, wall, body };

struct Reading {
    bool in_column = false;   // a vertical step through the food's row eats it
    bool in_row = false;      // a horizontal step through its column eats it
    double pan = 0;           // -1..1: <0 the food lies left, >0 right, 0 in the column
    double hz = in_row_hz;    // higher above, lower below
    double loudness = 0;      // 0..1
    int period_ms = 0;        // between beacons
    Danger danger = Danger::none;
};

Reading read(const Scene& scene);

Clip beacon_clip(const Reading& reading, double volume);
Clip warning_clip(Danger danger, double volume);

// When to sound, driven by the game's ticks: a warning while the step ahead
// is dangerous, else a beacon each period, and at once (within the shortest
// gap) when the head comes into or leaves the food's row or column.
class Pacer {
public:
    // A new game: the first tick sounds.
    void restart();   // keeps the volume
    std::optional<Clip> tick(const Scene& scene, int interval_ms);
    double volume = 0.5;   // of the sounds' full loudness

private:
    int since_ms_ = 0;   // since the last sound
    bool fresh_ = true;
    bool was_in_column_ = false, was_in_row_ = false;
    bool line_changed_ = false;   // waiting for the shortest gap to pass
    Danger last_danger_ = Danger::none;
};

inline constexpr int shortest_gap_ms = 120;
// The warning sounds while the wall or the body is this many steps ahead.
inline constexpr int warning_steps = 2;
inline constexpr int warning_period_ms = 200;

}   // namespace guide
