#!/bin/bash
# Starts the game on a virtual X server, plays a short game with real key
# presses and checks the screen. Screenshots are left in the output folder.
# Usage: smoke.sh SNAKE_BINARY OUTPUT_FOLDER
set -u
snake=$1
out=$2

for tool in xvfb-run xdotool import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

if [ -z "${SNAKE_SMOKE_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" env SNAKE_SMOKE_DISPLAY=1 "$0" "$@"
fi

mkdir -p "$out"
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { if eval "$2"; then echo "ok: $1"; else fail "$1"; fi; }

# Pixels of one colour inside a rectangle of a screenshot.
count_colour() {   # file colour w h x y
    convert "$1" -crop "$3x$4+$5+$6" +repage -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(w*h*mean)]' info:
}
# Pixels darker than the given grey level inside a rectangle.
count_dark() {   # file level w h x y
    convert "$1" -crop "$3x$4+$5+$6" +repage -colorspace gray -threshold "$2" -negate \
        -format '%[fx:round(w*h*mean)]' info:
}

"$snake" >"$out/snake.log" 2>&1 &
pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Snake$' | head -1)
if [ -z "$wid" ]; then
    echo "FAIL: no window named Snake"
    cat "$out/snake.log"
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$wid")"   # X Y WIDTH HEIGHT
menu=$((HEIGHT - 274))
echo "window $wid at $X,$Y size ${WIDTH}x$HEIGHT (menu bar $menu)"
check "client area is 298 wide" '[ "$WIDTH" -eq 298 ]'
check "client area is 274 high below a menu bar" '[ "$menu" -ge 12 ] && [ "$menu" -le 60 ]'
px=$X
py=$((Y + menu))   # top-left corner of the playfield on the screen

sleep 0.5
import -window root "$out/1-title.png"
# The nine segments stand in a row at x 24 to 97, y 176, behind the picture.
check "the title picture hides the snake" '[ "$(count_colour "$out/1-title.png" "#404040" 74 9 $((px + 24)) $((py + 176)))" -lt 30 ]'
check "no food on the title screen" '[ "$(count_colour "$out/1-title.png" "#FF0000" 298 274 $px $py)" -lt 20 ]'
check "the status text is drawn" '[ "$(count_dark "$out/1-title.png" 25% 60 20 $((px + 8)) $((py + 8)))" -gt 60 ]'

# F2 held down: the key repeats, and the game starts once, at the release.
xdotool windowfocus --sync "$wid"
xdotool keydown F2
sleep 1.5
xdotool keyup F2
sleep 0.8
import -window root "$out/2-game.png"
check "the snake is drawn" '[ "$(count_colour "$out/2-game.png" "#404040" 298 274 $px $py)" -gt 150 ]'
check "the food is drawn" '[ "$(count_colour "$out/2-game.png" "#FF0000" 298 274 $px $py)" -ge 81 ]'

# Alt must not take the keyboard away from the game: P after it pauses.
xdotool key alt
sleep 0.2
xdotool key p
sleep 0.3
import -window root "$out/2-paused.png"
check "Alt leaves the keys to the game" '[ "$(count_dark "$out/2-paused.png" 20% 260 40 $((px + 8)) $((py + 40)))" -gt 150 ]'
# Up resumes and steers the snake into the top wall.
xdotool key Up
sid=$(timeout 15 xdotool search --sync --onlyvisible --name '^Scores$' | head -1)
check "the score window opens after the loss" '[ -n "$sid" ]'
if [ -n "$sid" ]; then
    sleep 0.5
    import -window root "$out/3-lost.png"
    eval "$(xdotool getwindowgeometry --shell "$sid")"
    check "the score window is 319 x 205" '[ "$WIDTH" -eq 319 ] && [ "$HEIGHT" -eq 205 ]'
    check "the loss message is drawn" '[ "$(count_dark "$out/3-lost.png" 20% 260 50 $((px + 8)) $((py + 40)))" -gt 200 ]'

    # Tab from Back to the name box, a name, Enter, and Yes in the question.
    xdotool windowfocus --sync "$sid"
    xdotool key Tab
    xdotool type --delay 30 "Smoke"
    xdotool key Return
    qid=$(timeout 10 xdotool search --sync --onlyvisible --name '^save score\?$' | head -1)
    check "the save question opens" '[ -n "$qid" ]'
    sleep 0.3
    import -window root "$out/4-question.png"
    eval "$(xdotool getwindowgeometry --shell "$sid")"
    check "the entry is shown while the question is open" \
        '[ "$(count_colour "$out/4-question.png" "#008000" 319 205 $X $Y)" -lt 40 ]'
    if [ -n "$qid" ]; then
        xdotool windowfocus --sync "$qid"
        xdotool key Return
        sleep 0.5
    fi
    check "the score is stored in the per-user folder" '[ -n "$(find "$XDG_CONFIG_HOME" -type f 2>/dev/null)" ]'
    import -window root "$out/5-saved.png"
fi

kill -0 "$pid" 2>/dev/null
check "the game is still running" '[ $? -eq 0 ]'

# "Exit" is the last caption of the menu bar: click the end of its text.
eval "$(xdotool getwindowgeometry --shell "$wid")"
box=$(convert "$out/5-saved.png" -crop "${WIDTH}x${menu}+$X+$Y" +repage -colorspace gray -threshold 40% -negate -trim \
      -format '%w %h %X %Y' info: | tr -d '+')
read -r tw th tx ty <<<"$box"
xdotool mousemove $((X + tx + tw - 6)) $((Y + ty + th / 2)) click 1
status=timeout
for _ in $(seq 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        break
    fi
    sleep 0.1
done
check "Exit ends the program with status 0 (got $status)" '[ "$status" = 0 ]'
kill "$pid" 2>/dev/null

echo "screenshots: $out"
[ "$failures" -eq 0 ]
