#pragma once
#include <vector>

#include "forms/controls.h"

// The main window's controls as designed. A new game puts every control back
// to these values.
struct MainWindowControls {
    Timer Timer2{1000, false};
    PictureBox point1;
    Timer Timer1{100, true};
    RectShape Shape1;
    Label levellbl2;
    Label score2lbl;
    Label Label1;
    Image take_image;
    Label levellbl1;
    Line Line1;
    Label score1lbl;
    Image BACKGROUND;
    std::vector<Segment> snake;   // by index; elements beyond 8 are added in play

    MenuItem MNUnew, MNUlevel, MNUeasy, MNUmid, MNUhard, MNUscore, MNUmenu, MNUexit;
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
