#include "game/main_window.h"
#include "game/game.h"

Form1::Form1(Game& game) : game_(game) {}

void Form1::show() {
    if (!window.loaded) {
        window.loaded = true;
        Form_Load();
    }
    window.visible = true;
    ++window.raise_count;
}

void Form1::hide() { window.visible = false; }

void Form1::reload() {
    // Assigning in place keeps the timers' addresses, which the timer
    // service is bound to.
    controls = designed_main_window();
    window.loaded = false;
    show();
}

void Form1::Form_Load() {
    controls.BACKGROUND.picture = controls.take_image.picture;
    controls.Timer1.set_enabled(false);
    controls.point1.visible = false;
}

void Form1::close_box() { MNUexit_Click(); }
