#pragma once
#include <cstdint>

// Virtual-key codes the game looks at.
namespace vk {
inline constexpr int16_t tab = 9;
inline constexpr int16_t enter = 13;
inline constexpr int16_t shift = 16;
inline constexpr int16_t control = 17;
inline constexpr int16_t alt = 18;
inline constexpr int16_t caps_lock = 20;
inline constexpr int16_t escape = 27;
inline constexpr int16_t space = 32;
inline constexpr int16_t left = 37;
inline constexpr int16_t up = 38;
inline constexpr int16_t right = 39;
inline constexpr int16_t down = 40;
inline constexpr int16_t insert = 45;
inline constexpr int16_t p = 80;
inline constexpr int16_t f2 = 113;
inline constexpr int16_t f10 = 121;
// A key the game has no code for (a keypad digit, say).
inline constexpr int16_t unknown_key = 0xFF;
inline constexpr int16_t f7 = 118;
inline constexpr int16_t f8 = 119;
}   // namespace vk

// The modifier mask of a key event: Shift, Ctrl and Alt held, and (the
// game's own addition) whether the key lies on the numeric keypad, where a
// screen reader keeps its review keys.
namespace key_mask {
inline constexpr int16_t shift = 1;
inline constexpr int16_t ctrl = 2;
inline constexpr int16_t alt = 4;
inline constexpr int16_t keypad = 8;
}   // namespace key_mask
