/*
 * Draws floats in [0, 1) from a 64-bit state that each step advances and scrambles; the state
 * starts from the clock, and each reseed xors a step's output with a new reading.
 */
#include "platform/clock_random.h"

#include <chrono>

namespace {
uint64_t system_clock_ns() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}
}   // namespace

// An empty Clock falls back to system time in nanoseconds.
ClockRandom::ClockRandom(Clock clock) : clock_(clock ? std::move(clock) : Clock(system_clock_ns)) { state_ = clock_(); }

uint64_t ClockRandom::step() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void ClockRandom::reseed_from_clock() { state_ = step() ^ clock_(); }

float ClockRandom::next() {
    // 24 random bits: every value is exact in a float and below 1.
    return static_cast<float>(step() >> 40) * (1.0f / 16777216.0f);
}
