#!/bin/bash
# Runs the journey (journey.py) through its X11 driver (x11_driver.py) with
# the real game on a virtual X server with its own session bus and
# accessibility bus, in a throw-away home folder.
# Usage: e2e.sh SNAKE_BINARY OUTPUT_FOLDER [DRIVER]
# DRIVER: another script of this folder to run in the same session, with the
# same two arguments (language_play.py).
set -u
snake=$1
out=$2
# Debian's interpreter: the accessibility bindings are installed for it.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

for tool in xvfb-run xdotool xset xmessage dbus-run-session dbus-send setxkbmap openbox "$launcher" "$python"; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if ! "$python" -c 'import dogtail, pyatspi, gi; gi.require_version("Gdk", "3.0")' 2>/dev/null; then
    echo "SKIP: python3-dogtail, python3-pyatspi or Gdk's bindings are not installed"
    exit 77
fi

if [ -z "${SNAKE_E2E_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" \
        dbus-run-session -- env SNAKE_E2E_SESSION=1 "$0" "$@"
fi

home=$(mktemp -d)
launcher_pid=
cleanup() {
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
# Never the player's own scores.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run TMPDIR=$home
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR WAYLAND_DISPLAY
# X11 also when started from a Wayland desktop, where Qt and Gdk would take
# the desktop's Wayland display.
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

"$launcher" --launch-immediately &
launcher_pid=$!
bus_up=
# Up to a minute: a starved machine starts it late.
for _ in $(seq 600); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
        bus_up=1
        break
    fi
    sleep 0.1
done
if [ -z "$bus_up" ]; then
    echo "FAIL: the accessibility bus did not start"
    exit 1
fi

# Held keys repeat after 100 ms, so a test of a held key holds it briefly.
xset r rate 100 50

# -B: no byte-code cache of the shared module left in the source tree.
"$python" -B "$(dirname "$0")/${3:-x11_driver.py}" "$snake" "$out"
