#!/usr/bin/python3
"""Plays the journey (journey.py) with the real game as an X11 client, on the
X server and accessibility bus that e2e.sh has set up.

Keys and the pointer go in through xdotool; menu commands and the score
window's buttons are found by their names through the desktop
accessibility interface (AT-SPI, with dogtail) and pressed through it, as a
screen reader's user does, and what the game tells a screen reader is heard
on the same bus. There is no window manager until the journey starts one.

Usage: x11_driver.py SNAKE_BINARY OUTPUT_FOLDER
"""
import contextlib
import os
import subprocess
import sys
import threading

from dogtail.config import config

# No desktop settings to consult under a bare X server, no log files, and no
# pauses after actions: every wait is for a condition.
config.checkForA11y = False
config.logDebugToFile = False
config.logDebugToStdOut = False
config.actionDelay = 0
config.defaultDelay = 0
config.searchBackoffDuration = 0.1
config.searchCutoffCount = 100

from dogtail import tree  # noqa: E402  (reads the settings above)
import pyatspi  # noqa: E402

import e2e_common  # noqa: E402
import journey  # noqa: E402
import x_server  # noqa: E402  (before Gdk: it names the version it needs)
from gi.repository import Gdk, GLib  # noqa: E402
from e2e_common import wait_for  # noqa: E402

# What a look-up in the accessible tree may raise while the tree is changing
# under us: the look-up is tried again.
TREE_CHANGING = (LookupError, RuntimeError, GLib.GError)

STATES = {'focused': pyatspi.STATE_FOCUSED, 'showing': pyatspi.STATE_SHOWING, 'enabled': pyatspi.STATE_SENSITIVE,
          'checked': pyatspi.STATE_CHECKED, 'checkable': pyatspi.STATE_CHECKABLE, 'pressed': pyatspi.STATE_PRESSED,
          'active': pyatspi.STATE_ACTIVE}


class Heard:
    """What a screen reader hears from the game: the events the accessibility
    bus carries, in order, with the role and name of their source. Events
    come in while the bus is pumped, which every look at the tree does."""

    KINDS = ('object:state-changed:showing', 'object:state-changed:focused')

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.KINDS)

    def on_event(self, event):
        try:
            self.events.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
        except TREE_CHANGING:
            pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)


class Accessible:
    """The game's application on the accessibility bus, as the journey asks
    it: nodes by name and role, their states, text and actions."""

    transient = TREE_CHANGING

    def __init__(self, process, heard):
        self.process = process
        self.heard = heard
        self.app = wait_for('the program on the accessibility bus', self.find_app, transient=TREE_CHANGING)

    def find_app(self):
        self.heard.pump()
        for app in tree.root.children:
            if app is not None and app.name == 'snake' and app.get_process_id() == self.process.pid \
                    and app.childCount:
                return app
        return None

    def node(self, name, role='', parent=None):
        self.heard.pump()
        return (parent or self.app).child(name=name, roleName=role)

    def menu(self, name):
        return self.node(name, 'menu item')

    def state(self, node, name):
        self.heard.pump()
        return STATES[name] in node.getState().getStates()

    def description(self, name):
        return self.node(name).description

    def shown(self, name, role=''):
        """Waits for the named window to be on the screen."""
        return wait_for(f'"{name}" to show', lambda: (lambda n: n if self.state(n, 'showing') else None)(
            self.node(name, role)), transient=TREE_CHANGING)

    def text_of(self, node):
        t = node.queryText()
        return t.getText(0, t.characterCount)

    def act(self, node, action):
        """Runs an accessible action. An action that opens a modal box
        answers only when the box closes, so the answer is not waited for
        beyond a moment: whatever the action does is then waited for by its
        visible effect."""
        runner = threading.Thread(target=node.doActionNamed, args=(action,), daemon=True)
        runner.start()
        runner.join(2.0)

    def entry_fields(self, scores):
        """The name, level and score fields: labels that tell their purpose."""
        return [scores.child(description=d, roleName='label') for d in ('Name field', 'Level field', 'Score field')]

    def marked(self, shot, item):
        """Pixels in the strip left of a menu item's caption that differ
        from the item's background."""
        x, y = item.position
        w, h = item.size
        bare = shot.pixel(x + 1, y + h // 2)
        return shot.count((x + 2, y + 2, h - 2, h - 4), lambda p: p != bare)

    def heard_count(self):
        self.heard.pump()
        return len(self.heard.events)

    def heard_since(self, start):
        self.heard.pump()
        return self.heard.events[start:]


class Program(e2e_common.Game):
    """One run of the game, and its application on the accessibility bus."""

    def __init__(self, snake, out, label, heard):
        super().__init__([snake], os.path.join(out, f'snake-{label}.log'))
        self.a11y = Accessible(self.process, heard)


class X11(x_server.XServer):
    def __init__(self, snake, out):
        super().__init__(out)
        self.snake = snake
        self.managed = False   # whether a window manager runs
        self.heard = Heard()
        # Events are taken in as they come: a source's name is read when its
        # event is, and the game's alert changes its text from one to the next.
        e2e_common.while_waiting.append(self.heard.pump)

    def start(self, label):
        program = Program(self.snake, self.out, label, self.heard)
        # What a desktop does for a new window; there is no window manager here.
        main = wait_for('the main window', lambda: self.window_ids('Snake'))
        x_server.xdotool('windowfocus', '--sync', main[0])
        return program

    def stored_entries(self):
        return e2e_common.entries_in(os.path.join(os.environ['XDG_CONFIG_HOME'], 'snake-game', 'snake.db'))

    def raise_window(self, program, title):
        if self.managed:
            x_server.xdotool('windowactivate', '--sync', self.window_id(title))
        else:
            super().raise_window(program, title)

    def has_keyboard(self, program, title):
        a = program.a11y
        return a.state(a.node(title, 'frame' if title == 'Snake' else 'dialog'), 'active')

    def choose(self, program, *path):
        # As a screen reader's user: the item's own action.
        program.a11y.act(program.a11y.menu(path[-1]), 'Press')

    def press(self, program, title, button):
        a = program.a11y
        a.act(a.node(button, 'push button', a.node(title, 'dialog')), 'Press')

    @contextlib.contextmanager
    def window_manager(self, program):
        # openbox takes over the window already on the screen (a window
        # mapped while it is still starting can be lost); it marks the
        # windows it manages with their desktop.
        main = self.window_id('Snake')
        with open(os.path.join(self.out, 'openbox.log'), 'w') as wm_log:
            wm = subprocess.Popen(['openbox', '--sm-disable'], stdout=wm_log, stderr=subprocess.STDOUT)
        try:
            wait_for('openbox to manage the window', lambda: subprocess.run(
                ['xdotool', 'get_desktop_for_window', main], capture_output=True,
                timeout=e2e_common.PATIENCE).returncode == 0)
            self.managed = True
            yield
        finally:
            self.managed = False
            wm.terminate()
            wm.wait(e2e_common.PATIENCE)

    @contextlib.contextmanager
    def layout(self, name):
        subprocess.run(['setxkbmap', '-layout', name], check=True, timeout=e2e_common.PATIENCE)
        try:
            yield
        finally:
            subprocess.run(['setxkbmap', '-layout', 'us'], check=True, timeout=e2e_common.PATIENCE)


def main():
    Gdk.init([])
    return journey.run(X11(sys.argv[1], sys.argv[2]))


if __name__ == '__main__':
    sys.exit(main())
