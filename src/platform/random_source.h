#pragma once

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Folds the clock into the generator's state; never restarts a sequence.
    virtual void reseed_from_clock() = 0;
    // Uniform in [0, 1).
    virtual float next() = 0;
};
