#include "game/announcements.h"
#include "game/checked_arith.h"
#include "game/game.h"
#include "game/key_codes.h"
#include "game/main_window.h"

void Form1::Form_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    auto& c = controls;
    if (KeyCode == vk::f2) f2_down = kTrue;
    if (KeyCode == vk::p) {
        c.Label1.visible = true;
        c.Label1.caption = TR_CAPTION("MainWindow", "Game paused!");
        c.Timer1.set_enabled(false);
        game_.announce(announcements::paused());
    }
    if (!is_true(playing)) return;
    if (KeyCode != vk::p && KeyCode != vk::alt) {
        // While a game runs the panel shows only the pause.
        if (c.Label1.visible) game_.announce(announcements::resumed());
        c.Label1.visible = false;
        c.Timer1.set_enabled(true);
    }
    if (!is_true(can_turn)) return;
    bool accepted = false;
    if (KeyCode == vk::left && dx != 1) {
        dx = -1, dy = 0, accepted = true;
    } else if (KeyCode == vk::up && dy != 1) {
        dy = -1, dx = 0, accepted = true;
    } else if (KeyCode == vk::right && dx != -1) {
        dx = 1, dy = 0, accepted = true;
    } else if (KeyCode == vk::down && dy != -1) {
        dy = 1, dx = 0, accepted = true;
    }
    if (accepted) can_turn = kFalse;
}

void Form1::Form_KeyUp(int16_t& /*KeyCode*/, int16_t /*Shift*/) {
    if (is_true(f2_down)) {
        MNUnew_Click();
        f2_down = kFalse;
    }
}
