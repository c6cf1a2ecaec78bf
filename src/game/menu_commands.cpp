#include "forms/levels.h"
#include "game/announcements.h"
#include "game/checked_arith.h"
#include "game/game.h"
#include "forms/levels.h"
#include "game/main_window.h"

void Form1::set_menus_for_game(bool in_game) {
    auto& c = controls;
    c.MNUlevel.enabled = !in_game;
    c.MNUnew.enabled = !in_game;
    c.MNUscore.enabled = !in_game;
    c.MNUmenu.enabled = in_game;
}

void Form1::apply_level(const Level& level) {
    auto& c = controls;
    const auto row = static_cast<std::size_t>(&level - levels.data());
    // Every level's mark is set or cleared, in the menu's order.
    for (std::size_t i = 0; i < level_count; ++i) c.MNUlevels[i].checked = i == row;
    c.Timer1.set_interval(level.interval_ms);
    points = level.points_per_meal;
    c.levellbl2.caption = level.caption;
    game_.module1.level = static_cast<int16_t>(row + 1);
}

void Form1::MNUlevels_Click(int16_t Index) {
    if (Index >= 0 && static_cast<std::size_t>(Index) < level_count) apply_level(levels[Index]);
}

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
    // The level in force again, over the window's designed values.
    if (const Level* level = find_level(game_.module1.level)) apply_level(*level);
    game_.announce(announcements::new_game(controls.levellbl2.caption));
    game_.sounds.new_game();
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
    game_.module1.save_mode = SaveMode::look_up;
    game_.save.open_with_empty_entry();
    hide();
}

void Form1::MNUexit_Click() {
    window.visible = false;
    game_.save.window.visible = false;
    game_.mark_ended();
    game_.services.program.end();
}
