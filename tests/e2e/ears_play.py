#!/usr/bin/python3
"""A player who hears only the game's sound: the sink's monitor of a private
PulseAudio (ears.py), nothing of the screen, the accessibility bus or the
game's state. It turns the guide on (F8), chooses the level from the menus by
keys, and plays five games, pressing arrow keys by what it hears; it must eat
at least five meals in at least four of them. A game that reaches eight meals
(SNAKE_EARS_ENOUGH) it ends by running on. Between games it leaves the score
window with Escape.

Usage: ears_play.py SNAKE_BINARY OUTPUT_FOLDER
SNAKE_EARS_LEVEL=medium plays Medium instead of Easy (no check: a figure).
"""
import os
import sys

import e2e_common
from e2e_common import check, log, wait_for

try:
    import numpy  # noqa: F401
    import ears
except ImportError:
    print('SKIP: python3-numpy is not installed')
    sys.exit(e2e_common.SKIPPED)

from sound_play import heard_game, xdotool  # noqa: E402

LEVELS = {'easy': ('Down', 0.25), 'medium': ('Down Down', 0.1)}
GAMES = int(os.environ.get('SNAKE_EARS_GAMES', '5'))
ENOUGH = int(os.environ.get('SNAKE_EARS_ENOUGH', '8'))


def main():
    snake, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    missing = ears.tools_missing()
    if missing:
        print(f'SKIP: {missing} not installed')
        return e2e_common.SKIPPED
    level = os.environ.get('SNAKE_EARS_LEVEL', 'easy')
    keys, tick_s = LEVELS[level]
    meals = []
    with heard_game(snake) as (_, recorder, window, press):
        def main_window_has_keyboard():
            return xdotool('getwindowfocus') == [window]

        press('F8')
        # The level from the menus: F10, Right to Level, Down opens it, then
        # Down to the level, Enter.
        press('F10')
        press('Right')
        press('Down')
        for key in keys.split()[1:]:
            press(key)
        press('Return')
        # With no window manager the keyboard may stay with the menu's
        # closed popup; a desktop gives it back to the window.
        xdotool('windowfocus', '--sync', window)
        player = ears.EarsPlayer(recorder, press, tick_s=tick_s)
        for number in range(1, GAMES + 1):
            with e2e_common.stage(f'game {number} at {level}, by ear'):
                wait_for('the keyboard at the game', main_window_has_keyboard)
                # Enough to tell a player who steers from one who does not;
                # more only lengthens the run.
                meals.append(player.play(limit_s=240, enough=ENOUGH))
                log(f'  {meals[-1]} meals' + ('' if player.ended else
                                              ', then silence' if player.fell_silent else ', the game did not end'))
                log('  heard and pressed: ' + ' '.join(player.trail[-60:]))
                # The score window has the keyboard after a loss; Escape is Back.
                wait_for('the score window', lambda: not main_window_has_keyboard())
                press('Escape')
        log(f'meals per game at {level}: {meals}')
        if level == 'easy':
            check('at least five meals in at least four of five games by ear',
                  sum(m >= 5 for m in meals) >= 4, meals)
    return e2e_common.verdict()


if __name__ == '__main__':
    sys.exit(main())
