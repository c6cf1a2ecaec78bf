// Qt's key events to the game's virtual-key codes, on US, French, Russian and
// Greek layouts, as X11/Wayland and Windows report them.
#include <QtTest>

#include "qt/key_map.h"

using keys::NativeCodes;

namespace {
// X11 and Wayland scan codes: the Linux evdev code + 8.
constexpr quint32 xkb(quint32 evdev) { return evdev + 8; }
constexpr quint32 evdev_1 = 2, evdev_2 = 3, evdev_q = 16, evdev_p = 25, evdev_a = 30, evdev_comma = 51, evdev_f2 = 60,
                  evdev_left = 105, evdev_play = 164;
constexpr int cyrillic_ze = 0x0417;   // the letter on the P key of a Russian layout
constexpr int greek_pi = 0x03A0;      // the letter on the P key of a Greek layout
constexpr int cyrillic_be = 0x0411;   // on the comma key of a Russian layout
}   // namespace

class KeyMapTest : public QObject {
    Q_OBJECT
private slots:
    void codes_data() {
        QTest::addColumn<int>("qt_key");
        QTest::addColumn<quint32>("scan_code");
        QTest::addColumn<quint32>("native_virtual_key");
        QTest::addColumn<NativeCodes>("codes");
        QTest::addColumn<int>("expected");

        const auto x = NativeCodes::xkb;
        QTest::newRow("US A") << int(Qt::Key_A) << xkb(evdev_a) << 0u << x << int('A');
        QTest::newRow("US P") << int(Qt::Key_P) << xkb(evdev_p) << 0u << x << int('P');
        // A Latin layout keeps its letters where it has them.
        QTest::newRow("French A on the Q place") << int(Qt::Key_A) << xkb(evdev_q) << 0u << x << int('A');
        QTest::newRow("French Q on the A place") << int(Qt::Key_Q) << xkb(evdev_a) << 0u << x << int('Q');
        QTest::newRow("French é is the 2 key") << int(Qt::Key_Eacute) << xkb(evdev_2) << 0u << x << int('2');
        QTest::newRow("US ! is the 1 key") << int(Qt::Key_Exclam) << xkb(evdev_1) << 0u << x << int('1');
        QTest::newRow("digit 1") << int(Qt::Key_1) << xkb(evdev_1) << 0u << x << int('1');
        // A layout without Latin letters: the key's place decides.
        QTest::newRow("Russian P key") << cyrillic_ze << xkb(evdev_p) << 0u << x << 80;
        QTest::newRow("Greek P key") << greek_pi << xkb(evdev_p) << 0u << x << 80;
        QTest::newRow("Russian comma key") << cyrillic_be << xkb(evdev_comma) << 0u << x << 188;
        QTest::newRow("Russian Left") << int(Qt::Key_Left) << xkb(evdev_left) << 0u << x << 37;
        QTest::newRow("Russian F2") << int(Qt::Key_F2) << xkb(evdev_f2) << 0u << x << 113;
        QTest::newRow("Russian Alt") << int(Qt::Key_Alt) << xkb(56) << 0u << x << 18;
        QTest::newRow("Windows Russian P key") << cyrillic_ze << 0x19u << 0x50u << NativeCodes::windows << 80;
        // Nothing to go by, or nothing the game could know.
        QTest::newRow("Russian P, no native codes") << cyrillic_ze << 0u << 0u << NativeCodes::none << 0xFF;
        QTest::newRow("Russian P, no scan code") << cyrillic_ze << 0u << 0u << x << 0xFF;
        QTest::newRow("media key") << int(Qt::Key_MediaPlay) << xkb(evdev_play) << 0u << x << 0xFF;
        QTest::newRow("unknown key") << int(Qt::Key_unknown) << xkb(200) << 0u << x << 0xFF;
        QTest::newRow("Windows, no virtual key") << cyrillic_ze << 0u << 0u << NativeCodes::windows << 0xFF;
    }
    void codes() {
        QFETCH(int, qt_key);
        QFETCH(quint32, scan_code);
        QFETCH(quint32, native_virtual_key);
        QFETCH(NativeCodes, codes);
        QFETCH(int, expected);
        QCOMPARE(int(keys::virtual_key(qt_key, keys::NativeKey{scan_code, native_virtual_key}, codes)), expected);
    }

    void eventsCarryTheirNativeCodes() {
        // A real event is read through the platform's codes; offscreen there
        // are none, so only the character counts.
        QKeyEvent latin(QEvent::KeyPress, Qt::Key_P, Qt::ShiftModifier, xkb(evdev_p), 0, 0, "P");
        QCOMPARE(int(keys::virtual_key(latin)), 80);
        QCOMPARE(int(keys::shift_mask(Qt::ShiftModifier | Qt::AltModifier)), 5);
        // A keypad key says so, also one that moves like an arrow (Num Lock off).
        QCOMPARE(int(keys::shift_mask(Qt::KeypadModifier)), 8);
    }
};

QTEST_MAIN(KeyMapTest)
#include "key_map.moc"
