#include "game/announcements.h"
#include "game/checked_arith.h"
#include "game/game.h"
#include "game/main_window.h"

namespace {
//: The message over the playfield after a loss, in two lines (keep the line break): a panel of 263 × 103 px,
//: bold Arial 14, each line centred.
const char* const loss_message = TR_CAPTION("MainWindow", "You lost!\r(F2 for a new game)");
}   // namespace

void Form1::game_over() {
    auto& c = controls;
    game_.module1.save_mode = SaveMode::after_loss;
    dx = 0;
    dy = 0;
    c.Timer1.set_enabled(false);
    // A game ends once: a pending end after a body collision must not come
    // later and wipe the name the player has started to type.
    c.Timer2.set_enabled(false);
    c.Label1.visible = true;
    c.Label1.caption = loss_message;
    game_.announce(announcements::lost(game_.module1.score));
    can_turn = kFalse;
    MNUmenu_Click();
    playing = kFalse;
    game_.save.open_with_empty_entry();
}

void Form1::Timer2_Timer() {
    if (is_true(playing)) {
        game_.sounds.cue(Cue::lost_body);
        game_over();
    }
    controls.Timer2.set_enabled(false);
}
