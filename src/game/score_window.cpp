#include "game/score_window.h"

#include <string>

#include "game/announcements.h"
#include "game/game.h"
#include "game/key_codes.h"
#include "game/more_games_link.h"
#include "scores/score_table.h"

Save::Save(Game& game) : game_(game) {}

void Save::show() {
    if (!window.loaded) {
        controls = designed_score_window();
        window.loaded = true;
        Form_Load();
    }
    window.visible = true;
    ++window.raise_count;
}

void Save::hide() { window.visible = false; }

void Save::unload() {
    window.loaded = false;
    window.visible = false;
}

void Save::open_with_empty_entry() {
    auto& c = controls;
    show();
    // Every opening asks as its mode asks, however the window last went
    // (Back, Escape, the close box): the heading is the prompt of now.
    choose_heading();
    c.name_txt.text.clear();
    c.name_lbl.caption.clear();
    c.Level_lbl.caption.clear();
    c.score_lbl.caption.clear();
    c.name_txt.top = c.name_lbl.top;
    c.name_txt.left = c.name_lbl.left;
    c.name_txt.visible = true;
}

void Save::Form_Load() { choose_heading(); }

void Save::choose_heading() {
    //: The score window's heading after a loss, asking for the player's name: "enter your name" (the design
    //: writes "you"); one line of 321 px in Comic Sans 20, in the register of the other texts.
    if (game_.module1.save_mode == SaveMode::after_loss)
        controls.title.caption = TR_CAPTION("ScoreWindow", "enter you name");
    //: The score window's heading for a look-up (menu "my score"): one line of 321 px in Comic Sans 20.
    if (game_.module1.save_mode == SaveMode::look_up)
        controls.title.caption = TR_CAPTION("ScoreWindow", "What is your name?");
}

void Save::Form_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    if (KeyCode == vk::escape) back_Click();
    // After a loss the message says "F2 for a new game": here too, unless a
    // name is being typed (F2 must not throw it away).
    const bool typing = controls.name_txt.visible && !controls.name_txt.text.empty();
    if (KeyCode == vk::f2 && game_.module1.save_mode == SaveMode::after_loss && window.visible && !typing) {
        back_Click();
        game_.form1.MNUnew_Click();
    }
}

void Save::name_txt_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    auto& c = controls;
    if (KeyCode != vk::enter || c.name_txt.text.empty()) return;
    if (game_.module1.save_mode == SaveMode::after_loss) {
        show_entry();
        // The entry as shown now is the one saved: timers go on while the
        // question is open, and a game that ends meanwhile opens this window
        // afresh.
        const std::string name = c.name_txt.text, score = c.score_lbl.caption, level = c.Level_lbl.caption;
        //: The question after the entry (name, points, level) is shown: save it as a saved entry of the score
        //: table? Answered with Qt's Yes and No.
        const Text question(TR("SaveQuestion", "Would you like to save this score?"));
        //: The title of the save question's box (score as a saved entry); lower case as designed, where your
        //: language has case.
        const Text title(TR("SaveQuestion", "save score?"));
        const int answer = game_.services.message_box.ask_yes_no(question, title,
                                                                 announcements::question(name, score, level, question));
        // A save is heard as it is seen: said when it is done; a failure
        // is its own message box.
        if (answer == MessageBox::yes &&
            save_score_entry(game_.services.store, game_.services.message_box, name, score, level))
            game_.announce(announcements::saved());
        // Answered, the window has nothing more to ask: the keyboard goes
        // back to the game, where F2 starts the next one. Not if a game
        // lost meanwhile opened this window afresh for a name.
        if (!c.name_txt.visible && game_.form1.window.visible) game_.form1.show();
    } else if (game_.module1.save_mode == SaveMode::look_up) {
        const ScoreEntry entry = lookup_score_entry(game_.services.store, game_.services.message_box, c.name_txt.text);
        c.score_lbl.caption = entry.score;
        c.Level_lbl.caption = entry.level;
        if (!c.score_lbl.caption.empty()) {
            c.name_txt.visible = false;
            c.name_lbl.caption = c.name_txt.text;
            game_.announce(announcements::entry(c.name_lbl.caption, c.score_lbl.caption, c.Level_lbl.caption));
        } else {
            game_.announce(announcements::no_entry(c.name_txt.text));
        }
    }
}

void Save::show_entry() {
    auto& c = controls;
    c.name_lbl.caption = c.name_txt.text;
    c.Level_lbl.caption = game_.form1.controls.levellbl2.caption;
    c.score_lbl.caption = std::to_string(game_.module1.score);
    c.name_txt.visible = false;
    game_.form1.controls.score2lbl.caption.assign(1, '0');   // a plain "0" trips a false GCC 12 warning
}

void Save::back_Click() {
    hide();
    game_.form1.show();
}

void Save::close_box() {
    // Closing must never leave the game running with no window on screen.
    unload();
    game_.form1.show();
}

void Save::lblurl_Click(int16_t Index) {
    if (Index != 1) return;
    open_link(game_.services.store, game_.services.browser, game_.services.message_box, controls.lblurl1.tag);
}
