#pragma once
#include <cstdint>

// A timer as the game sees it. Turning it on from off, or changing the
// interval while it runs, starts a new period; switching on a running timer
// keeps its period. `period_start` tells a timer driver when a new period
// began, so it can restart the real timer even if the timer was switched off
// and on again within one event.
class Timer {
public:
    Timer(int interval_ms, bool enabled);

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    uint64_t period_start() const { return period_start_; }

    void set_enabled(bool on);
    void set_interval(int ms);

private:
    int interval_;
    bool enabled_;
    uint64_t period_start_ = 0;
};
