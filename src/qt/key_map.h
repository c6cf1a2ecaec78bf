#pragma once
#include <QKeyEvent>
#include <cstdint>

namespace keys {

// The virtual-key code the game's handlers expect for a Qt key. Keys without
// an equivalent get a code that the game never tests for.
int16_t virtual_key(const QKeyEvent& event);
int16_t virtual_key(int qt_key);

// The modifier mask: 1 Shift, 2 Ctrl, 4 Alt.
int16_t shift_mask(Qt::KeyboardModifiers modifiers);

inline constexpr int16_t unknown = 0xFF;

}  // namespace keys
