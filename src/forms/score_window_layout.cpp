#include "forms/score_window_layout.h"

#include "text/text.h"

namespace {

Label label(Box place, std::string caption, FontSpec font, Rgb color = {}) {
    Label x;
    static_cast<Box&>(x) = place;
    x.caption = std::move(caption);
    x.font = std::move(font);
    x.color = color;
    return x;
}

ScoreWindowControls make_designed() {
    const FontSpec heading{"Comic Sans MS", 12, false, true};
    const FontSpec field{"MS Sans Serif", 12, true, false};
    ScoreWindowControls c;
    c.back.left = 1920;
    c.back.top = 2400;
    c.back.width = 735;
    c.back.height = 375;
    //: The score window's button back to the game: 49 px wide, of which its text has 43 px (the frame and a
    //: little air take the rest), MS Sans Serif 8. The same word as the menu's "Back" where it fits.
    c.back.caption = TR_CAPTION("ScoreWindow", "Back");

    c.title = label({0, 120, 4815, 495},
                    //: The score window's heading as designed: the table of the best scores (saved entries), one
                    //: line of 321 px in Comic Sans 20.
                    TR_CAPTION("ScoreWindow", "Top - score"), {"Comic Sans MS", 20.25f, false, true}, {0xFF, 0, 0});
    c.title.align = Align::center;
    c.Label2 = label({600, 840, 735, 375},
                     //: Column heading of the score table: the player's name (49 px, one line, Comic Sans 12
                     //: bold). Also what a screen reader calls the box where the name is typed.
                     TR_CAPTION("ScoreWindow", "Name"), heading);
    c.Label3 = label({2520, 840, 735, 375},
                     //: Column heading of the score table: the level (49 px, one line, Comic Sans 12 bold).
                     TR_CAPTION("ScoreWindow", "Level"), heading);
    c.Label4 = label({3720, 840, 735, 375},
                     //: Column heading of the score table: the points of each saved entry (49 px, one line,
                     //: Comic Sans 12 bold).
                     TR_CAPTION("ScoreWindow", "Score"), heading);
    c.name_lbl = label({120, 1320, 1575, 1455}, "", field, {0, 0, 0x40});
    c.Level_lbl = label({2160, 1320, 1095, 255}, "", field);
    c.score_lbl = label({3720, 1320, 735, 255}, "", field);

    c.name_txt.left = 0;
    c.name_txt.top = 1560;
    c.name_txt.width = 1575;
    c.name_txt.height = 375;

    c.lblurl1 = label({2760, 2640, 2055, 375},
                      //: The link to a web page of more games: 137 px, one line, Comic Sans 12; also the title
                      //: of the box that says when the page could not be opened.
                      TR_CAPTION("ScoreWindow", "Play More Games"), {"Comic Sans MS", 12, false, false}, {0, 0, 0x80});
    c.lblurl1.tag = score_window::default_link;
    return c;
}

}   // namespace

const ScoreWindowControls& designed_score_window() {
    static const ScoreWindowControls designed = make_designed();
    return designed;
}
