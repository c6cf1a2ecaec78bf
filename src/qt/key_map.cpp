/*
 * Turns a Qt key event into the virtual-key code and modifier mask that the game's handlers take.
 * The Qt key decides first, through fixed ranges and a switch. Only when that gives unknown does
 * by_place read the event's native fields, as the platform's codes say: a Windows virtual key as
 * it is, or an xkb scan code, less its offset of 8, looked up in the evdev table. The platform is
 * asked once per run and kept in a static.
 */
#include "qt/key_map.h"

#include <iterator>
#include <QGuiApplication>

namespace keys {

namespace {

// The virtual-key code of each key of the typing block, by its Linux evdev
// code (the layout-free place of the key): digits, letters and the
// punctuation keys as a US keyboard has them.
constexpr int16_t by_evdev_code[] = {
    unknown, unknown,                                                     // 0, Escape (known by its character)
    '1',     '2',     '3', '4', '5', '6', '7', '8', '9', '0', 189, 187,   // 2..13: 1..0, -, =
    unknown, unknown,                                                     // Backspace, Tab
    'Q',     'W',     'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 219, 221,   // 16..27: Q..P, [, ]
    unknown, unknown,                                                     // Enter, left Ctrl
    'A',     'S',     'D', 'F', 'G', 'H', 'J', 'K', 'L', 186, 222, 192,   // 30..41: A..L, ;, ', `
    unknown, 220,                                                         // left Shift, backslash
    'Z',     'X',     'C', 'V', 'B', 'N', 'M', 188, 190, 191,             // 44..53: Z..M, ",", ".", /
};
constexpr quint32 evdev_key_102nd = 86;   // the extra key left of Z on ISO keyboards
constexpr int16_t vk_oem_102 = 226;
constexpr quint32 xkb_offset = 8;

// Windows codes pass through when they lie in 1..254; 0, and anything from 255 up (the value of
// unknown itself), gives unknown.
int16_t by_place(NativeKey native, NativeCodes codes) {
    if (codes == NativeCodes::windows) {
        return native.virtual_key > 0 && native.virtual_key < 255 ? static_cast<int16_t>(native.virtual_key) : unknown;
    }
    // Other platforms have no place to go by, and neither does a scan code below the offset, which
    // would wrap the unsigned subtraction.
    if (codes != NativeCodes::xkb || native.scan_code < xkb_offset) return unknown;
    const quint32 evdev = native.scan_code - xkb_offset;
    // The 102nd key lies past the table's end, so it is tested apart: scan code 94 gives evdev 86
    // and vk_oem_102. Otherwise scan code 24 gives evdev 16, which is 'Q', and anything past index
    // 53 is unknown.
    if (evdev == evdev_key_102nd) return vk_oem_102;
    return evdev < std::size(by_evdev_code) ? by_evdev_code[evdev] : unknown;
}

}   // namespace

NativeCodes native_codes() {
#ifdef Q_OS_WIN
    return NativeCodes::windows;
#else
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) return NativeCodes::xkb;
    return NativeCodes::none;
#endif
}

// Letters and digits map by offset, as their Qt values run in order: Qt::Key_C gives 'C'. F-keys
// count up from 112, so F5 gives 116.
int16_t virtual_key(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<int16_t>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<int16_t>(112 + (k - Qt::Key_F1));
    // Tab and Backtab share a code, as do the two Enter keys, Alt and AltGr, and = and +, so the
    // game gets one code for each pair.
    switch (k) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Clear: return 12;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Print: return 44;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Meta: return 91;
        case Qt::Key_Menu: return 93;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        case Qt::Key_Semicolon: return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return 187;
        case Qt::Key_Comma: return 188;
        case Qt::Key_Minus: return 189;
        case Qt::Key_Period: return 190;
        case Qt::Key_Slash: return 191;
        case Qt::Key_QuoteLeft: return 192;
        case Qt::Key_BracketLeft: return 219;
        case Qt::Key_Backslash: return 220;
        case Qt::Key_BracketRight: return 221;
        case Qt::Key_Apostrophe: return 222;
        default: return unknown;
    }
}

int16_t virtual_key(int qt_key, NativeKey native, NativeCodes codes) {
    const int16_t code = virtual_key(qt_key);
    return code != unknown ? code : by_place(native, codes);
}

int16_t virtual_key(const QKeyEvent& event) {
    // Asked on the first call and kept for the run, as the platform does not change while it runs.
    static const NativeCodes codes = native_codes();
    return virtual_key(event.key(), NativeKey{event.nativeScanCode(), event.nativeVirtualKey()}, codes);
}

// Ctrl+Shift gives 3; Alt on a keypad key gives 12.
int16_t shift_mask(Qt::KeyboardModifiers m) {
    int16_t mask = 0;
    if (m & Qt::ShiftModifier) mask |= 1;
    if (m & Qt::ControlModifier) mask |= 2;
    if (m & Qt::AltModifier) mask |= 4;
    if (m & Qt::KeypadModifier) mask |= 8;
    return mask;
}

}   // namespace keys
