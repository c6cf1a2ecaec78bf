#pragma once
#include <functional>

#include "platform/services.h"
#include "state/form1.h"
#include "state/module1.h"
#include "windows/score_window.h"

// The whole game: shared state, both windows and the platform services.
// Every outside event enters through run(), which turns a run-time error
// into the program's failure and lets timers and views catch up afterwards.
class Game {
public:
    explicit Game(Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Services& services;
    Module1 module1;
    Form1 form1;
    Save save;

    // The program's first procedure.
    void Main();

    void run(const std::function<void()>& event);
    bool ended() const { return ended_; }
    void mark_ended() { ended_ = true; }

    // Called after every event, for the views to repaint.
    std::function<void()> on_change;

private:
    bool ended_ = false;
};
