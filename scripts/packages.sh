# Debian 12 packages, by what they are needed for. Sourced by the scripts.
BUILD_PACKAGES="g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev libsqlite3-dev unicode-data"
RUN_PACKAGES="libqt6widgets6 libqt6gui6 libsqlite3-0"
TEST_PACKAGES="xvfb xauth xdotool x11-xserver-utils desktop-file-utils appstream dpkg-dev file python3-dogtail python3-pyatspi at-spi2-core dbus-x11 sway wtype grim qt6-wayland openbox x11-xkb-utils"
BENCH_PACKAGES="libbenchmark-dev xvfb xauth python3"
FUZZ_PACKAGES="clang libfuzzer-14-dev"
