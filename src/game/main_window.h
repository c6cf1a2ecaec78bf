#pragma once
#include <cstdint>

#include "forms/controls.h"
#include "forms/main_window_layout.h"

class Game;
struct Level;

// The main window: its variables, its controls and its procedures.
// Variables survive a reload of the window; controls do not.
class Form1 {
public:
    explicit Form1(Game& game);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Window variables (16-bit; flags are -1 / 0). Loop counters and the
    // index of a segment being added are locals of the procedures using them.
    int16_t points = 0;
    int16_t can_turn = 0;
    int16_t dx = 0;
    int16_t tail = 0;
    int16_t dy = 0;
    int16_t head = 0;
    int16_t f2_down = 0;
    int16_t added = 0;
    int16_t playing = 0;

    MainWindowControls controls = designed_main_window();
    WindowState window;

    // Window operations.
    void show();   // loads first when not loaded (runs Form_Load)
    void hide();
    void reload();   // close and open again: controls as designed, Form_Load runs

    // Events and commands.
    void Form_Load();
    void Form_KeyDown(int16_t& KeyCode, int16_t Shift);
    void Form_KeyUp(int16_t& KeyCode, int16_t Shift);
    void close_box();
    // The menus take the keyboard (F10, Alt, a click on the menu bar): the
    // game waits, paused as P pauses it.
    void menus_opened();
    // The window is no longer the one the keys go to (another window was
    // activated, or it was minimised): the game waits, paused as P pauses it.
    void Form_Deactivate();
    void MNUnew_Click();
    // A level's item: Index is its row in `levels`.
    void MNUlevels_Click(int16_t Index);
    void MNUscore_Click();
    void MNUmenu_Click();
    void MNUexit_Click();
    void switch_cues();    // F7, or the Sound menu
    void switch_guide();   // F8, or the Sound menu
    void Timer1_Timer();
    void Timer2_Timer();

    // Game procedures.
    void move_snake();
    void place_point();
    void game_over();
    // What P does: the panel says "Game paused!" and the tick stops, in
    // whatever situation.
    void pause();
    // P's pause, for a game running and not paused yet.
    void pause_game();

private:
    void set_menus_for_game(bool in_game);
    void apply_level(const Level& level);
    void load_segment(int16_t index);
    Game& game_;
};
