#pragma once
#include <cstdint>
#include <functional>

#include "platform/random_source.h"

// A small generator (splitmix64) whose reseed mixes the clock into the
// current state, so two reseeds that read the same clock still give new
// numbers.
class ClockRandom : public RandomSource {
public:
    using Clock = std::function<uint64_t()>;
    explicit ClockRandom(Clock clock = {});

    void reseed_from_clock() override;
    float next() override;

private:
    uint64_t step();
    Clock clock_;
    uint64_t state_;
};
