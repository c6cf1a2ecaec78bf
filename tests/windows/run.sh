#!/bin/bash
# The Windows build's tests under Wine, on the virtual X server that
# scripts/test-windows starts: the tests by label (ctest, each test
# program run by wine), the journey of snake.exe (tests/e2e/wine_driver.py),
# its sound (wine_sound.py) and the installer (installer.sh), in a new Wine
# prefix in the build folder.
# Usage: run.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all
# No downloads of Wine's .NET and HTML engines: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
# Ends whatever is still running in this prefix (only ours), and its server.
trap 'timeout 30 wineserver -k 2>/dev/null || true' EXIT

if ! timeout 300 wineboot --init >/dev/null 2>&1 || ! timeout 120 wineserver -w; then
    echo "FAIL: the Wine prefix could not be made"
    exit 1
fi
# One Wine server and its background programs for the whole run, started
# here: a test's Wine then starts in a moment, and leaves nothing behind
# that holds its output open (ctest waits for that).
wineserver -p
timeout 300 wine cmd /c exit >/dev/null 2>&1

shopt -s nullglob
exes=("$build"/dist/snake-*-windows-x64/snake.exe)
setups=("$build"/dist/snake-*-setup.exe)
if [ ${#exes[@]} -ne 1 ] || [ ${#setups[@]} -ne 1 ]; then
    echo "FAIL: $build/dist holds no one snake.exe and installer"
    exit 1
fi

passed=0 failed=0 skipped=0
# A stage that could not make a check on this machine ends with 77, and
# says which and why in its SKIP lines.
stage() {
    local name=$1 status=0
    shift
    echo "=== $name"
    local start=$SECONDS
    "$@" || status=$?
    case $status in
        0) passed=$((passed + 1)) ;;
        77) skipped=$((skipped + 1)); echo "SKIPPED: $name (its SKIP lines say why)" ;;
        *) failed=$((failed + 1)); echo "FAIL: $name" ;;
    esac
    echo "=== $name: $((SECONDS - start)) s"
}
# By label (tests/CMakeLists.txt): the e2e, lint and package tests are the
# Linux build's.
unit_tests() (
    cd "$build" && ctest --output-on-failure --timeout 300 -j2 -L '^(logic|widget|store|program|tree)$'
)

stage "tests by label" unit_tests
stage "journey of snake.exe" timeout 1200 /usr/bin/python3 -B "$here/../e2e/wine_driver.py" "${exes[0]}" \
    "$build/screenshots"
# Heard as well: the cues and the guide through Wine's PulseAudio driver.
stage "sound of snake.exe" timeout 300 /usr/bin/python3 -B "$here/../e2e/wine_sound.py" "${exes[0]}" \
    "$build/sound"
stage "installer" timeout 600 "$here/installer.sh" "${setups[0]}" "$build/installer-test"
echo "windows: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
