#pragma once
#include "forms/controls.h"

// The score window's controls as designed, under the design's names, in tab
// order.
struct ScoreWindowControls {
    Button back;                            // Back: to the main window
    Label title;                            // the heading: asks for a name after a loss, or which name to look up
    Label Label2, Label3, Label4;           // the column headings "Name", "Level", "Score"
    Label name_lbl, Level_lbl, score_lbl;   // the entry's three fields: the name, its level, its score
    TextBox name_txt;                       // the name box, over the name field until the entry is shown
    Label lblurl1;                          // the "Play More Games" link, the single element (index 1) of its array
};

const ScoreWindowControls& designed_score_window();

namespace score_window {
inline constexpr float client_width = 4785;
inline constexpr float client_height = 3075;
inline constexpr Rgb background{0xE0, 0xE0, 0xE0};
inline constexpr Rgb name_box_fill{0x00, 0x80, 0x00};
inline constexpr float window_font_points = 9.75f;
// Where "Play More Games" leads unless the settings say otherwise.
inline constexpr const char* default_link = "https://itch.io/games/tag-snake";
}   // namespace score_window
