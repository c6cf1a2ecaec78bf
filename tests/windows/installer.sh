#!/bin/bash
# The installer under Wine: a silent per-user install, the Start-menu entry,
# the entry in "Installed apps", the installed program starting, and a silent
# uninstall that takes all of it away again. Runs in run.sh's Wine prefix.
# Usage: installer.sh SETUP_EXE
set -euo pipefail
setup=$1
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
wine "$dir/snake.exe" >/dev/null 2>&1 &
pid=$!
if timeout 60 xdotool search --sync --onlyvisible --name '^Snake$' >/dev/null; then
    echo "ok: the installed program starts and shows its window"
    wid=$(xdotool search --onlyvisible --name '^Snake$' | head -n 1)
    xdotool windowfocus --sync "$wid" key --delay 300 F10 Left Return
else
    echo "FAIL: the installed program shows no window"
    failures=$((failures + 1))
fi
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the installed program did not end on Exit"
    failures=$((failures + 1))
    kill "$pid"
fi
wait "$pid" 2>/dev/null

# The uninstaller copies itself away and starts the copy: wait for all of it.
wine "$dir/uninstall.exe" /S || true
timeout 60 wineserver -w || true
check "the uninstaller removes the program's folder" test ! -e "$dir"
check "the uninstaller removes the Start-menu entry" test ! -e "$link"
check "the uninstaller removes the entry among the installed programs" not_listed
[ "$failures" -eq 0 ]
