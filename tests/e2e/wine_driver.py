#!/usr/bin/python3
"""Plays the journey (journey.py) with snake.exe under Wine's X11 driver, on
the virtual X server that tests/windows/run.sh has set up, in its Wine
prefix: keys and the pointer through xdotool (Wine turns them into Windows
virtual keys and scan codes), windows found by their titles, screenshots
of the X screen. There is no accessibility interface to ask under Wine.

Wine leaves the keyboard to the window manager: without one, a window that
a program shows or activates does not get the keyboard (any Qt program with
two windows that hand over to each other shows it). So the game runs under
openbox, as it does under any Linux desktop.

Usage: wine_driver.py SNAKE_EXE OUTPUT_FOLDER
       wine_driver.py --exit SNAKE_EXE OUTPUT_FOLDER   (starts it, and ends it with Exit)
"""
import contextlib
import glob
import os
import subprocess
import sys

import e2e_common
import journey
import x_server
from e2e_common import PATIENCE, wait_for


class Program(e2e_common.Game):
    """One run of snake.exe under Wine."""

    a11y = None

    def __init__(self, exe, out, label):
        super().__init__(['wine', exe], os.path.join(out, f'snake-{label}.log'))


class Wine(x_server.XServer):
    # Qt's Windows style lights no menu title that is off: in a game, Alt
    # hands the keyboard to the bar with nothing lit on it.
    lights_titles_that_are_off = False

    def __init__(self, exe, out):
        super().__init__(out)
        self.exe = exe

    def start(self, label):
        return Program(self.exe, self.out, label)

    def stored_entries(self):
        """The store's database file in the Wine prefix's local
        application-data folder."""
        files = glob.glob(os.path.join(os.environ['WINEPREFIX'], 'drive_c/users/*/AppData/Local/snake-game/snake.db'))
        return e2e_common.entries_in(files[0] if files else None)

    def raise_window(self, program, title):
        x_server.xdotool('windowactivate', '--sync', self.window_id(title))

    def has_keyboard(self, program, title):
        """Not told: Wine hands the keys to the window the program
        activated, while the window manager may still show another window
        as the active one (Wine 8 does not tell it of the activation of a
        window already on the screen). The next keys show where they go."""
        return None

    @contextlib.contextmanager
    def window_manager(self, program):
        yield   # it runs from the start



@contextlib.contextmanager
def openbox(out):
    with open(os.path.join(out, 'openbox.log'), 'w') as wm_log:
        wm = subprocess.Popen(['openbox', '--sm-disable'], stdout=wm_log, stderr=subprocess.STDOUT)
    try:
        # Ready once it has put its desktops on the root window: a window
        # mapped before would be lost to it.
        wait_for('openbox to start', lambda: subprocess.run(
            ['xdotool', 'get_num_desktops'], capture_output=True, timeout=PATIENCE).returncode == 0)
        yield
    finally:
        wm.terminate()
        wm.wait(PATIENCE)


def exit_by_the_menu(d):
    """The program starts, shows its title screen, and F10, Left, Enter end
    it with status 0."""
    with journey.started(d, 'exit') as program:
        screen, title = journey.title_screen(d, program, 'the title screen')
        journey.menu_keys(d, screen, title, 'Left', 'Return')
        journey.exit_status(program, 'F10, Left, Enter: Exit')


def main():
    args = sys.argv[1:]
    just_exit = args[0] == '--exit'
    exe, out = args[-2:]
    os.makedirs(out, exist_ok=True)
    with openbox(out):
        d = Wine(exe, out)
        if not just_exit:
            return journey.run(d)
        with e2e_common.failures_reported():
            exit_by_the_menu(d)
        return e2e_common.verdict()


if __name__ == '__main__':
    sys.exit(main())
