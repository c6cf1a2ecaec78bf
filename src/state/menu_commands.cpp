/*
 * Form1's menu handlers: the level items all go through apply_level, New Game reloads, starts
 * Timer1 and reapplies the stored level, the menu item stops a game, and Exit hides both windows
 * and ends the program.
 */
#include "state/checked_arith.h"
#include "state/form1.h"
#include "state/game.h"

// Level, New Game and Score are usable only between games; the menu item only during one.
void Form1::set_menus_for_game(bool in_game) {
    auto& c = controls;
    c.MNUlevel.enabled = !in_game;
    c.MNUnew.enabled = !in_game;
    c.MNUscore.enabled = !in_game;
    c.MNUmenu.enabled = in_game;
}

// For Medium: Timer1 ticks every 100 ms, each meal is worth 5 points, only the Medium item is
// checked, and module1.level becomes 2.
void Form1::apply_level(int16_t new_level, int interval, int16_t points_per_meal, const char* caption) {
    auto& c = controls;
    c.MNUeasy.checked = new_level == 1;
    c.MNUmid.checked = new_level == 2;
    c.MNUhard.checked = new_level == 3;
    c.Timer1.set_interval(interval);
    points = points_per_meal;
    c.levellbl2.caption = caption;
    game_.module1.level = new_level;
}

void Form1::MNUeasy_Click() { apply_level(1, 250, 3, "Easy"); }
void Form1::MNUmid_Click() { apply_level(2, 100, 5, "Medium"); }
void Form1::MNUhard_Click() { apply_level(3, 10, 7, "Hard"); }

void Form1::MNUnew_Click() {
    reload();
    set_menus_for_game(true);
    controls.BACKGROUND.visible = false;
    controls.Timer1.set_enabled(true);
    controls.point1.visible = true;
    playing = kTrue;
    added = 0;
    game_.module1.score = 0;
    dx = 1;
    dy = 0;
    // Replaying the stored level's click sets interval, points and caption to match it; a level
    // outside 1..3 leaves them as they were.
    switch (game_.module1.level) {
        case 1:
            controls.MNUeasy.checked = true;
            MNUeasy_Click();
            break;
        case 2:
            controls.MNUmid.checked = true;
            MNUmid_Click();
            break;
        case 3:
            controls.MNUhard.checked = true;
            MNUhard_Click();
            break;
        default: break;
    }
}

void Form1::MNUmenu_Click() {
    set_menus_for_game(false);
    controls.BACKGROUND.visible = true;
    controls.Timer1.set_enabled(false);
    dx = 0;
    dy = 0;
    controls.point1.visible = false;
    // Leaving for the title screen ends the game: otherwise a key could
    // resume it unseen behind the title picture.
    playing = kFalse;
}

void Form1::MNUscore_Click() {
    game_.module1.save_mode = 2;
    game_.save.open_with_empty_entry();
    hide();
}

void Form1::MNUexit_Click() {
    window.visible = false;
    game_.save.window.visible = false;
    // Set before the program ends, so run() drops any event that still arrives afterwards.
    game_.mark_ended();
    game_.services.program.end();
}
