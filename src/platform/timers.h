#pragma once
#include <functional>

class Timer;

// Drives the game's timers. `bind` attaches a handler to a timer of the
// control model; `sync` makes the real timers follow the model after every
// event (start, stop, restart when a new period began).
class TimerService {
public:
    virtual ~TimerService() = default;
    virtual void bind(const Timer& timer, std::function<void()> on_fire) = 0;
    virtual void sync() = 0;
};
