#!/usr/bin/env bash
# Builds the .deb with CPack, inspects it, unpacks it into a scratch root (no
# container, no root needed) and runs the unpacked program: --version, --help
# and a bad option without a display, then a real start under Xvfb.
# Arguments: BUILD_DIR CONFIG VERSION APP_ID BINDIR
set -euo pipefail
build=$1 config=$2 version=$3 id=$4 bindir=$5
. "$(dirname "$0")/common.sh"
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need file file
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need xvfb-run xvfb
need xauth xauth
need xdotool xdotool
need lintian lintian

cpack --config "$build/CPackConfig.cmake" -C "$config" -G DEB -B "$scratch/out" > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$scratch"/out/snake_*.deb)
echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = snake ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
# The Qt 6 libraries and SQLite the program links (D-Bus: the session bus is
# reached early, beside the first frame), the sound server's client library
# (loaded at the first sound), and otherwise only the C/C++ runtime.
for lib in libqt6core6 libqt6dbus6 libqt6gui6 libqt6widgets6 libsqlite3-0 libpulse0; do
  grep -qw "$lib" <<< "$depends" || fail "Depends lacks $lib"
done
extra=$(tr ',' '\n' <<< "$depends" | sed 's/ *(.*//; s/^ *//' |
        grep -vxE 'libqt6(core|dbus|gui|widgets)6|libsqlite3-0|libpulse0|libc6|libgcc-s1|libstdc\+\+6' || true)
[ -z "$extra" ] || fail "unexpected Depends: $extra"
# Wayland desktops get the native client.
for recommended in qt6-wayland fonts-dejavu-core fonts-noto-cjk; do
  grep -qw "$recommended" <<< "$(field Recommends)" || fail "Recommends lacks $recommended: '$(field Recommends)'"
done

# Contents: everything under /usr, the program and its desktop files.
dpkg-deb -c "$deb" > "$scratch/contents"
outside=$(awk '{print $6}' "$scratch/contents" | grep -vE '^\./(usr/.*)?$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
for path in "usr/$bindir/snake" usr/share/man/man6/snake.6.gz usr/share/doc/snake/copyright \
            usr/share/doc/snake/changelog.gz "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            usr/share/icons/hicolor/256x256/apps/snake.png usr/share/icons/hicolor/scalable/apps/snake.svg; do
  grep -q " \./$path\$" "$scratch/contents" || fail "package lacks /$path"
done

# What Debian asks of a package: no error and no warning.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" > "$scratch/lintian.log" 2>&1 ||
  { cat "$scratch/lintian.log"; fail "lintian finds errors or warnings in the package"; }
cat "$scratch/lintian.log"

# Unpack and check the installed tree as the package lays it out.
dpkg -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" "$version" "$id" "$bindir"
snake=$scratch/root/usr/$bindir/snake

# Answers without a display.
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$snake" --version) || fail "snake --version exited $?"
[ "$got" = "snake $version" ] || fail "snake --version says '$got'"
env -u DISPLAY -u WAYLAND_DISPLAY "$snake" --help | grep -q '^Usage: snake' || fail "snake --help"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$snake" --no-such-option 2> "$scratch/err" > /dev/null || status=$?
[ "$status" = 2 ] || fail "a bad option exits $status, not 2"
grep -q "no-such-option" "$scratch/err" || fail "a bad option is not named on stderr"

# A real start: the main window "Snake" must appear, then the program is ended.
cat > "$scratch/start.sh" <<'SH'
"$1" & pid=$!
found=0
timeout 15 xdotool search --sync --onlyvisible --name '^Snake$' > /dev/null && found=1
kill "$pid" 2> /dev/null || true
wait "$pid" 2> /dev/null || true
[ "$found" = 1 ] || { echo "no window named Snake appeared" >&2; exit 1; }
SH
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash "$scratch/start.sh" "$snake" ||
  fail "the unpacked program did not open its window under Xvfb"
echo "package OK"
