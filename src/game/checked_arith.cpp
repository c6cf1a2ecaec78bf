#include "game/checked_arith.h"

#include <cfenv>

namespace checked {

void overflow() { throw RunTimeError(errors::overflow, TR("RunTimeError", "Overflow")); }

void invalid_float() { throw RunTimeError(errors::invalid_float, TR("RunTimeError", "Invalid floating-point result")); }

int16_t round16(float v) {
    f32(v);
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const double r = std::nearbyint(static_cast<double>(v));
    if (r < INT16_MIN || r > INT16_MAX) overflow();
    return static_cast<int16_t>(r);
}

}   // namespace checked
