#pragma once
#include "forms/controls.h"

// The score window's controls as designed, in tab order.
struct ScoreWindowControls {
    Button back;
    Label title;
    Label Label2, Label3, Label4;
    Label name_lbl, Level_lbl, score_lbl;
    TextBox name_txt;
    Label lblurl1;   // the single element (index 1) of the link array
};

const ScoreWindowControls& designed_score_window();

namespace score_window {
inline constexpr float client_width = 4785;
inline constexpr float client_height = 3075;
inline constexpr Rgb background{0xE0, 0xE0, 0xE0};
inline constexpr Rgb name_box_text{0, 0, 0};   // tool-tip text colour
inline constexpr Rgb name_box_fill{0x00, 0x80, 0x00};
inline constexpr float window_font_points = 9.75f;
// Where "Play More Games" leads unless the settings say otherwise.
inline constexpr const char* default_link = "https://itch.io/games/tag-snake";
}   // namespace score_window
