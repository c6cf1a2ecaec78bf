#!/bin/bash
# The Windows build's tests under Wine, on the virtual X server that
# scripts/test-windows starts: the logic and widget tests (ctest, each test
# program run by wine), the journey of snake.exe (wine_play.py) and the
# installer (installer.sh), in a new Wine prefix in the build folder.
# Usage: run.sh BUILD_FOLDER
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all
# No downloads of Wine's .NET and HTML engines: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
# Ends whatever is still running in this prefix (only ours), and its server.
trap 'timeout 30 wineserver -k 2>/dev/null' EXIT

if ! timeout 300 wineboot --init >/dev/null 2>&1 || ! timeout 120 wineserver -w; then
    echo "FAIL: the Wine prefix could not be made"
    exit 1
fi

passed=0 failed=0
stage() {
    local name=$1
    shift
    echo "=== $name"
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name"
    fi
}

stage "logic and widget tests" bash -c "cd '$build' && ctest --output-on-failure --timeout 300 -j2"
exe=$(ls "$build"/dist/snake-*-windows-x64/snake.exe)
stage "journey of snake.exe" timeout 600 /usr/bin/python3 -B "$here/wine_play.py" "$exe" "$build/screenshots"
stage "installer" timeout 300 "$here/installer.sh" "$(ls "$build"/dist/snake-*-setup.exe)"
echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
