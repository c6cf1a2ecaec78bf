#pragma once
#include <array>
#include <vector>

#include "forms/controls.h"
#include "forms/levels.h"

// The main window's controls as designed, under the design's names. A new
// game puts every control back to these values.
struct MainWindowControls {
    Timer Timer2{1000, false};   // the end of a game one second after the snake runs into itself
    PictureBox point1;           // the food
    // The tick: one step of the snake a period, the default level's pace.
    Timer Timer1{levels[default_level - 1].interval_ms, true};
    RectShape Shape1;             // the playfield's border
    Label levellbl2;              // the level's name on the status line
    Label score2lbl;              // the score on the status line
    Label Label1;                 // the message panel: "Game paused!", the loss
    Image take_image;             // the title picture, kept hidden; the load hands it to BACKGROUND
    Label levellbl1;              // "Level:" on the status line
    Line Line1;                   // the line under the status line
    Label score1lbl;              // "Score:" on the status line; its height sets the top wall
    Image BACKGROUND;             // the title picture over the playfield while no game runs
    std::vector<Segment> snake;   // the snake's segments by index; elements beyond 8 are added in play

    MenuItem MNUnew;                               // New: start a game
    MenuItem MNUlevel;                             // the Level menu's title
    std::array<MenuItem, level_count> MNUlevels;   // the Level menu's items, one per row of `levels`
    MenuItem MNUscore;                             // "my score": look a name up
    MenuItem MNUmenu;                              // Back: leave the game for the title screen
    MenuItem MNUexit;                              // Exit
};

// Every element of the window, designed state.
const MainWindowControls& designed_main_window();

namespace main_window {
inline constexpr float client_width = 4470;
inline constexpr float client_height = 4110;
inline constexpr float segment_size = 135;
inline constexpr Rgb segment_fill{64, 64, 64};
inline constexpr Rgb food_fill{255, 0, 0};
inline constexpr Rgb window_text{0, 0, 0};
}   // namespace main_window
