#pragma once
#include <cstdint>

// Virtual-key codes the game looks at.
namespace vk {
inline constexpr int16_t enter = 13;
inline constexpr int16_t shift = 16;
inline constexpr int16_t control = 17;
inline constexpr int16_t alt = 18;
inline constexpr int16_t escape = 27;
inline constexpr int16_t space = 32;
inline constexpr int16_t left = 37;
inline constexpr int16_t up = 38;
inline constexpr int16_t right = 39;
inline constexpr int16_t down = 40;
inline constexpr int16_t p = 80;
inline constexpr int16_t f2 = 113;
inline constexpr int16_t f7 = 118;
inline constexpr int16_t f8 = 119;
}   // namespace vk
