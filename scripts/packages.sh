# Debian 12 packages, by what they are needed for. Sourced by the scripts.
# scripts/check-fresh-debian checks on a fresh Debian 12 root that these are
# all the README's commands need.
# qt6-l10n-tools: lrelease, which compiles the translations; Qt's own
# translations (qt6-translations-l10n) go into the program with them;
# python3 writes the translated desktop entry and metainfo.
# libpulse-dev: the sound server's client headers (the library is loaded at
# run time, from libpulse0).
BUILD_PACKAGES="g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev libsqlite3-dev unicode-data qt6-l10n-tools qt6-translations-l10n python3 libpulse-dev"
RUN_PACKAGES="libqt6widgets6 libqt6gui6 libsqlite3-0 libpulse0"
# orca: the screen reader the end-to-end tests listen with; its own
# dependencies are all it needs to run on a virtual display, without sound.
# Fonts for the scripts the bundled ones lack, which the tests measure and
# show the translations in: Arabic (DejaVu Sans), Japanese and Chinese (Noto
# Sans CJK); qt6-l10n-tools' lupdate checks that the translations are current.
# pulseaudio, pulseaudio-utils (parec, pactl) and python3-numpy: the sound
# test's own sound server, its recording and analysis.
# foot (under sway) and x11-utils' xmessage (under X11 and Wine): another
# program's window, which the journeys activate to leave the game.
TEST_PACKAGES="pulseaudio pulseaudio-utils python3-numpy xvfb xauth xdotool x11-xserver-utils desktop-file-utils appstream dpkg-dev file lintian python3 python3-dogtail python3-pyatspi at-spi2-core dbus-x11 sway wtype grim foot qt6-wayland openbox x11-utils x11-xkb-utils orca fonts-dejavu-core fonts-noto-cjk"
# scripts/update-translations: lupdate, through tools/translations.py.
TRANSLATION_PACKAGES="qt6-l10n-tools python3"
# clang-tidy over the game's code (a test of the suite).
LINT_PACKAGES="clang-tidy"
BENCH_PACKAGES="libbenchmark-dev xvfb xauth python3"
# libFuzzer and the sanitizers' runtime libraries, which clang links into the
# fuzz target.
FUZZ_PACKAGES="clang libfuzzer-14-dev libclang-rt-14-dev"
# For scripts/check-fresh-debian only.
FRESH_ROOT_PACKAGES="debootstrap"
# The Windows build (scripts/build-windows): MinGW-w64 with posix threads,
# Debian's Linux Qt for its host tools, tools to unpack and build Debian's
# qt6-base and sqlite3 source packages, the Unicode data (case folding table),
# the icon maker and the installer maker; lrelease and Qt's translations, as
# for Linux.
WINDOWS_BUILD_PACKAGES="g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build make gcc dpkg-dev tcl qt6-base-dev qt6-base-dev-tools unicode-data icoutils nsis qt6-l10n-tools qt6-translations-l10n python3"
# Its tests (scripts/test-windows): Wine on a virtual X server under a window
# manager, keys through xdotool, screenshots through Gdk; its sound heard
# through a private PulseAudio (Wine's PulseAudio driver needs only libwine's
# libpulse0), recorded with parec and analysed with numpy.
WINDOWS_TEST_PACKAGES="wine wine64 xvfb xauth xdotool x11-xserver-utils x11-utils openbox python3 python3-gi gir1.2-gtk-3.0 pulseaudio pulseaudio-utils python3-numpy"
