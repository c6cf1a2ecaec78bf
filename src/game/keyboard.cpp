#include "game/announcements.h"
#include "game/checked_arith.h"
#include "game/game.h"
#include "game/key_codes.h"
#include "game/main_window.h"

namespace {

// Keys that leave a pause as it is: P itself, and the keys that hand the
// keyboard to the menus, where the snake must not move unseen.
bool keeps_the_pause(int16_t key) { return key == vk::p || key == vk::alt || key == vk::f10; }

// Keys a screen reader's user presses to control speech and to find their
// way, not to play: Ctrl alone silences speech, Insert and Caps Lock are the
// reader's own modifiers, Tab and Escape ask where the focus is and get out
// of things. Every key of the keypad is one too (its review keys: where am
// I, read the line), told by the modifier mask.
bool is_screen_reader_key(int16_t key) {
    switch (key) {
        case vk::shift:
        case vk::control:
        case vk::insert:
        case vk::caps_lock:
        case vk::tab:
        case vk::escape: return true;
        default: return false;
    }
}

}   // namespace

void Form1::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
    if (KeyCode == vk::f2) f2_down = kTrue;
    // The sound switches work anywhere; in a pause they resume, as every
    // other key does.
    if (KeyCode == vk::f7) switch_cues();
    if (KeyCode == vk::f8) switch_guide();
    if (KeyCode == vk::p) pause();
    if (!is_true(playing)) return;
    // While a screen reader runs, its keys are not the game's at all: they
    // neither resume nor steer.
    if (game_.screen_reader_running && ((Shift & key_mask::keypad) != 0 || is_screen_reader_key(KeyCode))) return;
    if (!keeps_the_pause(KeyCode)) {
        // While a game runs the panel shows only the pause.
        if (controls.Label1.visible) {
            game_.announce(announcements::resumed());
            game_.sounds.cue(Cue::resumed);
        }
        controls.Label1.visible = false;
        controls.Timer1.set_enabled(true);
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

void Form1::pause() {
    auto& c = controls;
    if (is_true(playing)) game_.sounds.cue(Cue::paused);
    c.Label1.visible = true;
    c.Label1.caption = TR_CAPTION("MainWindow", "Game paused!");
    c.Timer1.set_enabled(false);
    game_.announce(announcements::paused());
}

void Form1::pause_game() {
    // During a game the panel shows only the pause: shown, it is paused.
    if (!is_true(playing) || controls.Label1.visible) return;
    pause();
}

void Form1::menus_opened() { pause_game(); }

void Form1::Form_Deactivate() { pause_game(); }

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
