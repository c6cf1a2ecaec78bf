#pragma once
#include <cstdint>

#include "forms/controls.h"
#include "forms/score_window_layout.h"

class Game;

// The score window: its controls and its procedures.
class Save {
public:
    explicit Save(Game& game);
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

    ScoreWindowControls controls = designed_score_window();
    WindowState window;

    void show();   // loads first when not loaded (runs Form_Load)
    void hide();
    void unload();

    // The opening used after a loss and by "my score": show the window, empty
    // the entry and put the name box over the name field.
    void open_with_empty_entry();

    void Form_Load();
    // A key that no control of the window took: Escape is Back, as in any
    // dialog; F2 after a loss is Back and a new game.
    void Form_KeyDown(int16_t& KeyCode, int16_t Shift);
    void name_txt_KeyDown(int16_t& KeyCode, int16_t Shift);
    void show_entry();
    void back_Click();
    void lblurl_Click(int16_t Index);
    void close_box();

private:
    // The heading: the prompt of the mode the window is opened in.
    void choose_heading();
    Game& game_;
};
