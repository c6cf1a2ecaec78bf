#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "game/game_sounds.h"
#include "game/main_window.h"
#include "game/module1.h"
#include "game/score_window.h"
#include "platform/services.h"

// The whole game: shared state, both windows and the platform services.
// Every outside event enters through run() (timers through run_timer()),
// which turns a run-time error into the program's failure and lets timers
// and views catch up afterwards.
class Game {
public:
    explicit Game(const Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Services services;
    Module1 module1;
    Form1 form1;
    Save save;
    GameSounds sounds{services.sound};

    // The program's first procedure.
    void Main();

    // An event of the player or the desktop: a key, a menu, a click, a close
    // box. Refused while a message box waits for its answer, as the box holds
    // every other window of the program, also against accessibility actions
    // that reach a menu or a button directly.
    void run(const std::function<void()>& event);
    // A timer event: timers go on while a modal box is open.
    void run_timer(const std::function<void()>& event);

    // Tells a player who does not see the screen what just happened (a
    // screen reader speaks it); the views take what the event told.
    void announce(Text text) { announced_.push_back(std::move(text)); }
    std::vector<Text> take_announced() { return std::exchange(announced_, {}); }

    // Whether a screen reader runs, as the desktop tells: its keys are then
    // not the game's.
    bool screen_reader_running = false;

    bool ended() const { return ended_; }
    void mark_ended() { ended_ = true; }

    // Called after every event, for the views to repaint.
    std::function<void()> on_change;

private:
    bool ended_ = false;
    int depth_ = 0;   // events running, one inside another while a box is open
    std::vector<Text> announced_;
};
