#pragma once
#include <cmath>
#include <cstdint>

#include "game/runtime_error.h"

// All game numbers are 16-bit; a result outside that range is a run-time
// error, never a silent wrap.
namespace checked {

[[noreturn]] void overflow();
[[noreturn]] void invalid_float();

inline int16_t to16(int32_t v) {
    if (v < INT16_MIN || v > INT16_MAX) overflow();
    return static_cast<int16_t>(v);
}
inline int16_t add16(int32_t a, int32_t b) { return to16(a + b); }
inline int16_t mul16(int32_t a, int32_t b) { return to16(a * b); }

// Every float result that positions or draws produce passes this test.
inline float f32(float v) {
    if (!std::isfinite(v)) invalid_float();
    return v;
}

// Float to 16-bit integer, halves to the even neighbour.
int16_t round16(float v);

}   // namespace checked

// Flags are 16-bit: true is -1 and only exactly -1 counts as true.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;
inline bool is_true(int16_t flag) { return flag == kTrue; }
