#pragma once

// Where the walls stand for the tick's tests, and where the food may land,
// in twips of the main window's client area.
namespace playfield {

// A segment is past the right wall when its right edge reaches this, past the
// left wall when its left edge is left of this.
inline constexpr float right_wall = 4460;
inline constexpr float left_wall = -100;
// The top wall stands this far below the status line's height: the line's
// label, not a fixed place, sets it.
inline constexpr float top_wall_below_status = 240;
// A segment is past the bottom wall when its bottom edge is below this.
inline constexpr float bottom_wall = 4000;

// The food's top left corner stays within these.
inline constexpr float food_top_min = 1220;
inline constexpr float food_left_min = 240;
// Below this the food would sit wholly inside the bottom border, where the
// snake can never reach it alive.
inline constexpr float food_top_max = 3960;

}   // namespace playfield
