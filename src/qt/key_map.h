#pragma once
#include <cstdint>
#include <QKeyEvent>

namespace keys {

// What a platform's native key fields mean.
enum class NativeCodes {
    none,      // nothing to go by (offscreen, a synthesized event)
    xkb,       // X11 and Wayland: the scan code is a Linux evdev code + 8
    windows,   // the native virtual key is already the code the game wants
};

// The native codes of the platform the program runs on.
NativeCodes native_codes();

// A key event's native fields, kept together so the two numbers of the same
// type cannot change places on the way.
struct NativeKey {
    quint32 scan_code = 0;
    quint32 virtual_key = 0;
};

// The virtual-key code the game's handlers expect for a key. The character a
// layout gives decides, except where it is no Latin letter, digit or key the
// game knows (a Russian or Greek letter, a French "é" on the 2 key): then the
// key's place on the keyboard does, so the P key is P on every layout. Keys
// without an equivalent get a code that the game never tests for.
int16_t virtual_key(int qt_key, NativeKey native, NativeCodes codes);
int16_t virtual_key(const QKeyEvent& event);
int16_t virtual_key(int qt_key);

// The modifier mask: 1 Shift, 2 Ctrl, 4 Alt, 8 a key of the numeric keypad.
int16_t shift_mask(Qt::KeyboardModifiers modifiers);

inline constexpr int16_t unknown = 0xFF;

}   // namespace keys
