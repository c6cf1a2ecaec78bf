#include "game/announcements.h"
#include "game/checked_arith.h"
#include "game/game.h"
#include "game/key_codes.h"
#include "game/main_window.h"

void Form1::Form_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    auto& c = controls;
    if (KeyCode == vk::f2) f2_down = kTrue;
    // The sound switches work anywhere; in a pause they resume, as every
    // other key does.
    if (KeyCode == vk::f7) switch_cues();
    if (KeyCode == vk::f8) switch_guide();
    if (KeyCode == vk::p) {
        if (is_true(playing)) game_.sounds.cue(Cue::paused);
        c.Label1.visible = true;
        c.Label1.caption = TR_CAPTION("MainWindow", "Game paused!");
        c.Timer1.set_enabled(false);
        game_.announce(announcements::paused());
    }
    if (!is_true(playing)) return;
    if (KeyCode != vk::p && KeyCode != vk::alt) {
        // While a game runs the panel shows only the pause.
        if (c.Label1.visible) {
            game_.announce(announcements::resumed());
            game_.sounds.cue(Cue::resumed);
        }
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

void Form1::switch_cues() {
    GameSounds& s = game_.sounds;
    s.set_cues(!s.cues_on());
    game_.announce(announcements::sound_switched(s.cues_on()));
}

void Form1::switch_guide() {
    GameSounds& s = game_.sounds;
    s.set_guide(!s.guide_on());
    game_.announce(announcements::guide_switched(s.guide_on()));
}
