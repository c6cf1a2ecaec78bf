#include "forms/main_window_layout.h"

#include "text/text.h"

namespace {

// A bold Arial label of the status line.
Label status_label(Box place, float points, std::string caption) {
    Label l;
    static_cast<Box&>(l) = place;
    l.caption = std::move(caption);
    l.font = {"Arial", points, true, false};
    return l;
}

MainWindowControls make_designed() {
    MainWindowControls c;
    c.point1.left = 600;
    c.point1.top = 960;
    c.point1.width = 135;
    c.point1.height = 135;
    c.point1.fill = main_window::food_fill;

    c.Shape1.left = 0;
    c.Shape1.top = 0;
    c.Shape1.width = 4455;
    c.Shape1.height = 4095;

    c.levellbl2 = status_label({2520, 120, 1935, 255}, 11.25f, TR_CAPTION("Level", "Medium"));
    c.score2lbl = status_label({960, 120, 1095, 255}, 11.25f, "0");

    c.Label1.left = 120;
    c.Label1.top = 600;
    c.Label1.width = 3945;
    c.Label1.height = 1545;
    c.Label1.visible = false;
    c.Label1.align = Align::center;
    c.Label1.font = {"Arial", 14.25f, true, false};

    c.take_image.left = 4920;
    c.take_image.top = 0;
    c.take_image.width = 345;
    c.take_image.height = 435;
    c.take_image.visible = false;
    c.take_image.picture = Picture::title;

    c.levellbl1 = status_label({1680, 120, 975, 375}, 12,
                               //: The status line, before the level's name: 56 px, bold Arial 12, one line;
                               //: shorten it as on a phone ("Niv. :", "Poz.:") where the word does not fit.
                               TR_CAPTION("MainWindow", "Level:"));
    c.Line1 = {0, 480, 6600, 480, true};
    c.score1lbl = status_label({120, 120, 975, 375}, 12,
                               //: The status line, before the running points of this game (score as points, not
                               //: a saved entry): 56 px, bold Arial 12, one line; shorten it where it does not fit.
                               TR_CAPTION("MainWindow", "Score:"));

    c.BACKGROUND.left = 0;
    c.BACKGROUND.top = -120;
    c.BACKGROUND.width = 4455;
    c.BACKGROUND.height = 4215;
    c.BACKGROUND.picture = Picture::none;

    c.snake.reserve(1024);
    for (int i = 0; i <= 8; ++i) {
        Segment s;
        s.left = 1320.0f - 120.0f * static_cast<float>(i);
        s.top = 2640;
        s.width = main_window::segment_size;
        s.height = main_window::segment_size;
        s.tag = static_cast<int16_t>(i);
        c.snake.push_back(s);
    }

    // The five titles share the menu bar's one row.
    //: Menu bar: start a new game. The five menu titles share one row of a 297 px menu bar. This word is also
    //: put, as it is, as %2 into the title screen's "Press %1 or choose %2 to play".
    c.MNUnew = {TR_CAPTION("Menu", "New"), true, false};
    //: Menu bar: the menu of the three levels (the five titles share one row of 297 px). The same word as
    //: the score table's column "Level" and the status line's "Level:".
    c.MNUlevel = {TR_CAPTION("Menu", "Level"), true, false};
    c.MNUeasy = {TR_CAPTION("Level", "Easy"), true, false};
    c.MNUmid = {TR_CAPTION("Level", "Medium"), true, true};
    c.MNUhard = {TR_CAPTION("Level", "Hard"), true, false};
    //: Menu bar: look up the score saved under a name (score as a saved entry of the score table, not the
    //: running points); the five titles share one row of 297 px.
    c.MNUscore = {TR_CAPTION("Menu", "my score"), true, false};
    //: Menu bar: leave the game for the title screen (the five titles share one row of 297 px); the same
    //: word as the score window's button "Back" where your language allows.
    c.MNUmenu = {TR_CAPTION("Menu", "Back"), false, false};
    //: Menu bar: quit the game (the five titles share one row of 297 px).
    c.MNUexit = {TR_CAPTION("Menu", "Exit"), true, false};
    return c;
}

}   // namespace

const MainWindowControls& designed_main_window() {
    static const MainWindowControls designed = make_designed();
    return designed;
}
