#include "game/checked_arith.h"

#include <cfenv>

namespace checked {

//: What went wrong, as %2 of "Run-time error '%1':": a number grew past what the game can hold.
void overflow() { throw RunTimeError(errors::overflow, TR("RunTimeError", "Overflow")); }

//: What went wrong, as %2 of "Run-time error '%1':": a computation gave no number (a programmer's term).
void invalid_float() { throw RunTimeError(errors::invalid_float, TR("RunTimeError", "Invalid floating-point result")); }

int16_t round16(float v) {
    f32(v);
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const double r = std::nearbyint(static_cast<double>(v));
    if (r < INT16_MIN || r > INT16_MAX) overflow();
    return static_cast<int16_t>(r);
}

}   // namespace checked
