#!/bin/bash
# Runs wayland_driver.py against the real game as a native Wayland client of a
# headless sway, in a throw-away home folder. sway will not run as root, so
# under root the compositor, the game and the driver run as "nobody" in a
# scratch folder of its own, and the screenshots are copied out at the end.
# Usage: wayland.sh SNAKE_BINARY OUTPUT_FOLDER
set -u
snake=$(readlink -f "$1")
out=$2
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3

for tool in sway swaymsg wtype grim foot setpriv "$python"; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if ! compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null; then
    echo "SKIP: Qt's Wayland platform plugin is not installed (qt6-wayland)"
    exit 77
fi

scratch=$(mktemp -d)
sway_pid=
# shellcheck disable=SC2317  # run by the trap
cleanup() {
    [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null && wait "$sway_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

as_user=()
if [ "$(id -u)" = 0 ]; then
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
# Everything the run needs, where its user can read it: the driver, the
# journey and the module they share, the compositor's settings, and the
# program unless it can run where it is.
cp "$here/wayland_driver.py" "$here/journey.py" "$here/e2e_common.py" "$scratch/"
mkdir -p "$scratch/config" "$scratch/run" "$scratch/out"
chmod 700 "$scratch/run"
cat > "$scratch/sway.config" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 1024x768 position 0 0
focus_follows_mouse no
EOF
if [ ${#as_user[@]} -gt 0 ]; then
    chown -R nobody: "$scratch"
    if ! "${as_user[@]}" test -x "$snake"; then
        cp "$snake" "$scratch/snake" && chown nobody: "$scratch/snake"
        snake=$scratch/snake
    fi
fi

# Never the player's own scores, display or session.
run=("${as_user[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$scratch" XDG_CONFIG_HOME="$scratch/config"
     XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch" SNAKE_E2E_ONLY="${SNAKE_E2E_ONLY:-}")

# No GPU, no input devices: a headless output drawn in software; wtype and
# the driver bring their own keyboard and pointer. setpriv and env replace
# themselves with sway, so $! is sway's own process.
"${run[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$scratch/sway.config" > "$scratch/sway.log" 2>&1 &
sway_pid=$!
display='' ipc=''
shopt -s nullglob
# Up to a minute: a starved machine starts it late.
for _ in $(seq 600); do
    displays=("$scratch"/run/wayland-[0-9])
    ipcs=("$scratch"/run/sway-ipc.*.sock)
    if [ ${#displays[@]} -gt 0 ] && [ ${#ipcs[@]} -gt 0 ]; then
        display=$(basename "${displays[0]}") ipc=${ipcs[0]}
        break
    fi
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$display" ] || [ -z "$ipc" ]; then
    echo "FAIL: sway did not start"
    cat "$scratch/sway.log"
    exit 1
fi

"${run[@]}" WAYLAND_DISPLAY="$display" SWAYSOCK="$ipc" "$python" "$scratch/wayland_driver.py" "$snake" "$scratch/out"
status=$?

mkdir -p "$out"
rm -f "$out"/*
cp "$scratch"/out/* "$out"/ 2>/dev/null
cp "$scratch/sway.log" "$out/"
echo "screenshots and logs in $out"
exit $status
