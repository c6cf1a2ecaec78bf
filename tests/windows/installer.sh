#!/bin/bash
# The installer under Wine: a silent per-user install, the Start-menu entry,
# the entry in "Installed apps", the installed program starting, and a silent
# uninstall that takes all of it away again. Runs in run.sh's Wine prefix.
# Usage: installer.sh SETUP_EXE OUTPUT_FOLDER
set -euo pipefail
setup=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Snake'
user_dir=
for d in "$WINEPREFIX"/drive_c/users/*/AppData; do
    case $d in */Public/*) ;; *) user_dir=$d ;; esac
done
dir="$user_dir/Local/Programs/Snake"
link="$user_dir/Roaming/Microsoft/Windows/Start Menu/Programs/Snake.lnk"
failures=0
# check WHAT COMMAND...: runs the command, and says whether it held.
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
leads_to_snake() {
    tr -d '\0' <"$link" | grep -q 'Programs.Snake.snake\.exe'
}
listed() {
    wine reg query "$key" /v DisplayName 2>/dev/null | grep -q Snake
}
not_listed() {
    ! wine reg query "$key" >/dev/null 2>&1
}

status=0
wine "$setup" /S || status=$?
check "the silent install exits with status 0" test "$status" -eq 0
check "snake.exe is installed under the user's Programs folder" test -f "$dir/snake.exe"
check "the uninstaller is there" test -f "$dir/uninstall.exe"
check "the Start-menu entry exists" test -f "$link"
check "the Start-menu entry leads to snake.exe" leads_to_snake
check "the program is listed among the installed ones" listed

# The installed program starts, shows its window, and ends on Exit.
check "the installed program starts, and ends on Exit" \
    /usr/bin/python3 -B "$here/../e2e/wine_driver.py" --exit "$dir/snake.exe" "$out"

# The uninstaller copies itself away and starts the copy, which does the
# work: its effects are waited for (up to two minutes).
wine "$dir/uninstall.exe" /S || true
gone() {
    [ ! -e "$dir" ] && [ ! -e "$link" ] && not_listed
}
for _ in $(seq 600); do
    gone && break
    sleep 0.2
done
check "the uninstaller removes the program's folder" test ! -e "$dir"
check "the uninstaller removes the Start-menu entry" test ! -e "$link"
check "the uninstaller removes the entry among the installed programs" not_listed
[ "$failures" -eq 0 ]
