#include "platform/timer.h"

namespace {
// Shared by all timers, so a reloaded window's timer never reuses the stamp
// of the one it replaces.
uint64_t next_period_stamp = 0;
}   // namespace

Timer::Timer(int interval_ms, bool enabled) : interval_(interval_ms), enabled_(enabled) {
    if (enabled_) period_start_ = ++next_period_stamp;
}

void Timer::set_enabled(bool on) {
    if (on && !enabled_) period_start_ = ++next_period_stamp;
    enabled_ = on;
}

void Timer::set_interval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) period_start_ = ++next_period_stamp;
}
