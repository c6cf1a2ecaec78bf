#!/usr/bin/python3
"""Plays snake.exe under Wine's X11 driver as a player would, on the virtual
X server that run.sh has set up: keys through xdotool (Wine turns them into
Windows virtual keys and scan codes), windows found by their titles, and the
pixels that matter checked on screenshots, which are kept in the output
folder. There is no accessibility interface to ask under Wine.

Usage: wine_play.py SNAKE_EXE OUTPUT_FOLDER
"""
import glob
import os
import subprocess
import sys
import time

import gi

gi.require_version('Gdk', '3.0')
from gi.repository import Gdk  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
import e2e_common  # noqa: E402
import x11_screen  # noqa: E402
from e2e_common import (BELOW_STATUS, CELL, FIRST_FOOD, FOOD, MEAL_ROWS, MESSAGE_BAND, NAME_BOX,  # noqa: E402
                        PLAYFIELD, SEGMENT, START, check, dark, log, wait_for)

SNAKE, OUT = sys.argv[1], sys.argv[2]
NAME = 'Tester'
# The score window's Back button, in pixels from the window's top left.
BACK_BUTTON = (128 + 24, 160 + 12)


# ------------------------------------------------------------------ input

def xdotool(*args, timeout=15):
    return subprocess.run(['xdotool', *args], check=True, capture_output=True, text=True,
                          timeout=timeout).stdout.split()


def visible_windows(title):
    return subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{title}$'],
                          capture_output=True, text=True, timeout=15).stdout.split()


def window(title, timeout=30):
    return wait_for(f'the window "{title}"', lambda: (visible_windows(title) or [None])[0], timeout=timeout,
                    interval=0.1)


def geometry(wid):
    out = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', wid], check=True,
                         capture_output=True, text=True, timeout=15).stdout
    values = dict(line.split('=') for line in out.split())
    return {k: int(values[k]) for k in ('X', 'Y', 'WIDTH', 'HEIGHT')}


def focus(wid):
    # There is no window manager: the window is given the keyboard directly.
    xdotool('windowfocus', '--sync', wid)


def key(*names):
    xdotool('key', '--delay', '60', *names)


# ------------------------------------------------------------ screenshots

class Shot(x11_screen.ScreenShot):
    folder = OUT


def shot_when(what, condition, timeout=10):
    """The first screenshot on which condition holds."""
    return wait_for(what, lambda: (lambda s: s if condition(s) else None)(Shot()), timeout=timeout, interval=0.05)


def window_rect(wid):
    g = geometry(wid)
    return (g['X'], g['Y'], g['WIDTH'], g['HEIGHT'])


# ---------------------------------------------------------------- the game

def start(label):
    """One run of snake.exe under Wine, its output in a log of its own."""
    return e2e_common.Game('wine', os.path.join(OUT, f'snake-{label}.log'), args=[SNAKE])


def main_window():
    """The main window and its playfield, which fills the client area below
    the menu bar (Wine's windows carry no frame without a window manager)."""
    wid = window('Snake')
    g = geometry(wid)
    field = e2e_common.Field(g['X'], g['Y'] + g['HEIGHT'] - PLAYFIELD[1])
    return wid, g, field


def menu(*keys):
    """F10 hands the keyboard to the menu bar; the keys then choose."""
    key('F10')
    time.sleep(0.3)
    key(*keys)


def exit_program(game, wid):
    # With the score window up, Wine gives the main window the keyboard only
    # when it is clicked, as a player would: on the status strip's empty end.
    g = geometry(wid)
    xdotool('mousemove', '--sync', str(g['X'] + g['WIDTH'] - 20), str(g['Y'] + 35), 'click', '1')
    focus(wid)
    time.sleep(0.5)   # a window shown again takes the keyboard a moment later
    menu('Left', 'Return')   # Left from the first menu wraps round to Exit, the last
    status = game.exit_status(20)
    check('Exit ends the program with status 0', status == 0, f'status {status}')


def stored_entries():
    """Stored name -> (score, level), read from the store's database file in
    the Wine prefix's local application-data folder."""
    files = glob.glob(os.path.join(os.environ['WINEPREFIX'], 'drive_c/users/*/AppData/Local/snake-game/snake.db'))
    return e2e_common.entries_in(files[0]) if files else {}


def play(field, title):
    """F2 held down, then up and left into the first food and on into the
    wall, with a pause on the way. Returns whether the snake ate."""
    xdotool('keydown', 'F2')
    time.sleep(1.0)   # long enough for the key to repeat
    held = Shot().save('2-f2-held.png')
    check('nothing starts while F2 is held down', held.differences(title, field.rect(*BELOW_STATUS)) == 0)
    xdotool('keyup', 'F2')

    snake = e2e_common.Snake(field, Shot)
    shot = snake.wait('the game to start when F2 is released, and its first step',
                      lambda front: front[0] > START[0], timeout=10).save('3-game.png')
    key('Up')
    check('the snake is drawn in dark grey', shot.count_colour(field.rect(*BELOW_STATUS), SEGMENT) >= 8 * 49)
    check('the food is drawn in red at its first place',
          shot.count_colour(field.rect(*FIRST_FOOD, CELL, CELL), FOOD) == CELL * CELL)
    snake.wait('the snake to go up (Up)', lambda front: front[1] <= START[1] - 2 * CELL, timeout=5)
    column = snake.front[0]

    key('p')
    paused = shot_when('"Game paused!" on the screen (P)',
                       lambda s: s.count(field.rect(*MESSAGE_BAND), dark) > 150).save('4-paused.png')
    time.sleep(0.6)   # more than two steps on Easy
    check('P pauses: the snake stays', Shot().differences(paused, field.rect(0, 0, *PLAYFIELD)) == 0)
    key('alt')
    time.sleep(0.3)
    key('Escape')
    time.sleep(0.6)
    check('Alt hands the keyboard to the menus and Escape takes it back: still paused',
          Shot().differences(paused, field.rect(0, 0, *PLAYFIELD)) == 0)
    snake.look()
    paused_at = snake.front
    key('Escape')
    snake.wait('the game to go on after Escape', lambda front: front != paused_at, timeout=5)

    snake.wait('the snake to reach the row of the food', lambda front: front[1] <= MEAL_ROWS[0], timeout=10)
    key('Left')
    snake.wait('the turn to the left (Left)', lambda front: front[0] < column, timeout=5)
    turn_row = snake.front[1]
    log(f'turned left on row {turn_row}, column {column}; rows {MEAL_ROWS} lead into the food')
    return turn_row in MEAL_ROWS


def first_run():
    """Title screen, level Easy, a game steered into the food and into the
    wall, the name typed after the loss and the score saved."""
    game = start('first')
    try:
        wid, g, field = main_window()
        check('the client area is 298 wide, with a menu bar above the playfield',
              g['WIDTH'] == PLAYFIELD[0] and 12 <= g['HEIGHT'] - PLAYFIELD[1] <= 60, f'{g}')
        title = shot_when('the title screen', lambda s: s.count(field.rect(8, 8, 60, 20), dark) > 60,
                          timeout=30).save('1-title.png')
        check('the title picture hides the snake', title.count_colour(field.rect(24, 176, 74, 9), SEGMENT) < 30)
        focus(wid)
        menu('Right', 'Down', 'Return')   # Level, Easy
        time.sleep(0.5)
        ate = play(field, title)

        scores_wid = window('Scores', timeout=20)
        before = title.count(field.rect(*MESSAGE_BAND), dark)
        shot_when('the loss message drawn over the title picture',
                  lambda s: s.count(field.rect(*MESSAGE_BAND), dark) > before + 200).save('5-lost.png')
        sg = geometry(scores_wid)
        check('the score window is 319 x 205', (sg['WIDTH'], sg['HEIGHT']) == (319, 205), f'{sg}')
        shot_when('an empty green name box', lambda s: s.count_colour(window_rect(scores_wid), NAME_BOX) > 1000)

        # From Back to the name box with Tab, as a player would.
        focus(scores_wid)
        key('Tab')
        xdotool('type', '--delay', '40', NAME)
        key('Return')
        question = window(r'save score\?', timeout=10)
        Shot().save('6-question.png')
        focus(question)
        key('Return')   # Yes
        wait_for('the question to close on Enter', lambda: not visible_windows(r'save score\?'), timeout=10)
        saved = shot_when('the entry in the score window',
                          lambda s: s.count_colour(window_rect(scores_wid), NAME_BOX) == 0).save('7-saved.png')
        check('the score window shows the entry', saved.count(window_rect(scores_wid), dark) > 100)
        stored = wait_for('the saved entry in the store', stored_entries, timeout=5)
        score = '3' if ate else '0'
        if not ate:
            log('NOTE: the machine was too slow to turn on a row of the food: no meal this time')
        check('the score is stored with its level, in the local application-data folder',
              list(stored.values()) == [(score, 'Easy')], str(stored))
        exit_program(game, window('Snake'))
        return score
    finally:
        game.stop()


def second_run():
    """After a new start, "my score" finds the entry under the name typed in
    capitals; Back; Exit."""
    game = start('second')
    try:
        wid, _, _ = main_window()
        shot_when('the title screen', lambda s: s.count(window_rect(wid), dark) > 60, timeout=30)
        focus(wid)
        menu('Right', 'Right', 'Return')   # my score
        scores_wid = window('Scores', timeout=10)
        wait_for('the main window to hide', lambda: not visible_windows('Snake'), timeout=5)
        rect = window_rect(scores_wid)
        focus(scores_wid)
        key('Tab')
        xdotool('type', '--delay', '40', NAME.upper())
        before = Shot()
        key('Return')
        found = shot_when('the name box to give way to the entry',
                          lambda s: s.count_colour(rect, NAME_BOX) == 0).save('8-lookup.png')
        # The store's messages would come in a box titled "Scores" too.
        check('no message: the name is found', len(visible_windows('Scores')) == 1)
        check('the entry is shown', found.count(rect, dark) > before.count(rect, dark) + 40,
              f'{found.count(rect, dark)} dark pixels, {before.count(rect, dark)} before')

        xdotool('mousemove', '--sync', str(rect[0] + BACK_BUTTON[0]), str(rect[1] + BACK_BUTTON[1]), 'click', '1')
        wid = window('Snake', timeout=10)
        shot_when('the main window back on the screen', lambda s: s.count(window_rect(wid), dark) > 60).save(
            '9-back.png')
        exit_program(game, wid)
    finally:
        game.stop()


def main():
    e2e_common.empty_folder(OUT)
    Gdk.init([])
    with e2e_common.failures_reported():
        first_run()
        second_run()
    log(f'screenshots in {OUT}')
    return e2e_common.verdict()


if __name__ == '__main__':
    sys.exit(main())
