#!/usr/bin/python3
"""What a blind player hears: the real game played from the keyboard alone
while Debian's screen reader, Orca, listens, and what Orca speaks at each
step checked in order.

Orca runs as a player runs it, with its speech written to its debug log
instead of a synthesizer (no sound device needed); the log goes through a
pseudo-terminal, so that Orca writes it line by line as it speaks. Keys go
in through xdotool; the snake is followed on screenshots, to steer it into
its first food. Every wait is for a condition (a line in Orca's log, a
window, a pixel), bounded generously.

Usage: orca_play.py SNAKE_BINARY OUTPUT_FOLDER
Starts its own virtual X server, session bus and accessibility bus.
"""
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import termios
import threading
import time

import e2e_common
from e2e_common import CELL, FIRST_FOOD, MEAL_ROWS, PLAYFIELD, START, Fatal, check, log

# Long enough for a starved machine: Orca, the game and the driver share it.
HEARD_WITHIN = e2e_common.PATIENCE
BUS_LAUNCHER = '/usr/libexec/at-spi-bus-launcher'
TOOLS = ('xvfb-run', 'dbus-run-session', 'dbus-send', 'xdotool', 'xmessage', 'pgrep', 'orca', BUS_LAUNCHER)


# ------------------------------------------------------------ the session

def start_session():
    """Runs this driver again on its own X server and session bus; returns
    the exit status. Skips (77) when a tool is missing."""
    for tool in TOOLS:
        if not shutil.which(tool):
            print(f'SKIP: {tool} is not installed')
            return 77
    try:
        import gi  # noqa: F401  (Orca needs it too)
        gi.require_version('Gdk', '3.0')
    except (ImportError, ValueError):
        print("SKIP: Gdk's Python bindings are not installed")
        return 77
    # Orca runs once per user: it will not start beside the player's own.
    running = subprocess.run(['pgrep', '-u', str(os.getuid()), '-x', 'orca'], capture_output=True, text=True,
                             check=False).stdout.split()
    if running:
        print(f'SKIP: Orca is already running for this user (process {", ".join(running)}), and runs once per user')
        return 77
    env = dict(os.environ, SNAKE_ORCA_SESSION='1')
    command = ['xvfb-run', '-a', '-s', '-screen 0 1024x768x24',
               'dbus-run-session', '--', sys.executable, '-B', os.path.abspath(__file__), *sys.argv[1:]]
    return subprocess.run(command, env=env, check=False).returncode


def accessibility_bus(env):
    """The accessibility bus, started as a desktop starts it."""
    launcher = subprocess.Popen([BUS_LAUNCHER, '--launch-immediately'], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def up():
        reply = subprocess.run(['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus',
                                '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
                                'string:org.a11y.Bus'], env=env, capture_output=True, text=True, timeout=30)
        return 'boolean true' in reply.stdout
    e2e_common.wait_for('the accessibility bus', up, timeout=HEARD_WITHIN, interval=0.1)
    return launcher


def stop(process, wait=10):
    if process and process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(wait)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# ------------------------------------------------------------------- Orca

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}$")
INTERRUPT = 'DEFAULT: Interrupting presentation'


class Orca:
    """Orca, and what it has spoken so far: ('said', text) for each line of
    speech, ('cut', '') where it stops speaking (a key, a window that goes),
    in order."""

    def __init__(self, folder, env):
        self.heard = []
        self.changed = threading.Condition()
        master, terminal = pty.openpty()
        # The log as written, without a terminal's carriage returns.
        attributes = termios.tcgetattr(terminal)
        attributes[1] &= ~termios.ONLCR
        termios.tcsetattr(terminal, termios.TCSANOW, attributes)
        self.log = open(os.path.join(folder, 'orca-debug.log'), 'wb')
        self.output = open(os.path.join(folder, 'orca.log'), 'w')
        prefs = tempfile.mkdtemp(prefix='orca-prefs-')
        self.process = subprocess.Popen(
            ['orca', '--debug-file', os.ttyname(terminal), '--disable', 'braille', '--user-prefs', prefs],
            stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.STDOUT, env=env)
        # Held open here until Orca has gone: a terminal that no one has
        # open would end the reading before Orca opens it.
        self.terminal = terminal
        self.reader = threading.Thread(target=self.read, args=(master,), daemon=True)
        self.reader.start()

    def read(self, master):
        rest = b''
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:   # Orca has gone
                break
            if not data:
                break
            self.log.write(data)
            lines = (rest + data).split(b'\n')
            rest = lines.pop()
            found = []
            for raw in lines:
                line = raw.decode('utf-8', 'replace')
                said = SPEECH.search(line)
                if said:
                    found.append(('said', said.group(1).strip()))
                elif INTERRUPT in line:
                    found.append(('cut', ''))
            if found:
                with self.changed:
                    self.heard.extend(found)
                    self.changed.notify_all()
        os.close(master)
        self.log.close()

    def mark(self):
        with self.changed:
            return len(self.heard)

    def said(self, since=0):
        with self.changed:
            return [text for kind, text in self.heard[since:] if kind == 'said']

    def wait_for(self, what, condition, timeout=HEARD_WITHIN):
        """Waits until condition(heard) gives a value, and returns it."""
        end = time.monotonic() + timeout
        with self.changed:
            while True:
                value = condition(self.heard)
                if value:
                    return value
                if self.process.poll() is not None:
                    self.output.flush()
                    with open(self.output.name, encoding='utf-8', errors='replace') as said:
                        last = said.read().strip().splitlines()[-1:]
                    raise Fatal(f'Orca ended (status {self.process.returncode}) while waiting for {what}: {last}')
                left = end - time.monotonic()
                if left <= 0:
                    raise Fatal(f'timed out after {timeout} s waiting for Orca to say {what}')
                self.changed.wait(min(left, 0.5))

    def stop(self):
        stop(self.process)
        os.close(self.terminal)
        self.reader.join(10)
        self.output.close()


FINAL_SCORE = re.compile(r'notification You lost! Final score (\d+)\.')


def speech(text):
    """A line as Orca speaks it: the text, with the full stop Orca may add."""
    return re.compile(re.escape(text) + r'\.?$')


def in_order(patterns, since):
    """The positions in the heard list where the patterns are spoken one after
    the other, from `since` on; None until all are."""
    def found(heard):
        places, i = [], since
        for pattern in patterns:
            while i < len(heard) and not (heard[i][0] == 'said' and pattern.match(heard[i][1])):
                i += 1
            if i == len(heard):
                return None
            places.append(i)
            i += 1
        return places
    return found


# ----------------------------------------------------------------- input

def xdotool(*args, timeout=15):
    return subprocess.run(['xdotool', *args], check=True, capture_output=True, text=True,
                          timeout=timeout).stdout.split()


def window(title, timeout=HEARD_WITHIN):
    return xdotool('search', '--sync', '--onlyvisible', '--name', f'^{title}$', timeout=timeout)[0]


def visible_window(title):
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', f'^{title}$'],
                           capture_output=True, text=True, timeout=15).stdout.split()
    return found[0] if found else None


def geometry(wid):
    out = subprocess.run(['xdotool', 'getwindowgeometry', '--shell', wid], check=True,
                         capture_output=True, text=True, timeout=15).stdout
    values = dict(line.split('=') for line in out.split())
    return {k: int(values[k]) for k in ('X', 'Y', 'WIDTH', 'HEIGHT')}


def overlaps(a, b):
    return (a['X'] < b['X'] + b['WIDTH'] and b['X'] < a['X'] + a['WIDTH'] and
            a['Y'] < b['Y'] + b['HEIGHT'] and b['Y'] < a['Y'] + a['HEIGHT'])


# ------------------------------------------------------------- the player

class Player:
    """Plays the game from the keyboard and checks what Orca says each time."""

    def __init__(self, orca, game):
        self.orca = orca
        self.game = game
        self.steps = []   # (step, what Orca said), for the log's summary

    def step(self, name, keys, expected):
        """Presses the keys and waits for Orca to speak the expected lines in
        order; nothing may cut them off (no interruption between the first
        and the last, as a key of the player's would make)."""
        since = self.orca.mark()
        for k in keys:
            if k.startswith('type:'):
                xdotool('type', '--delay', '40', k[5:])
            else:
                xdotool('key', k)
        return self.hear(name, since, expected)

    def hear(self, name, since, expected):
        patterns = [speech(e) for e in expected]
        try:
            places = self.orca.wait_for(' then '.join(repr(e) for e in expected), in_order(patterns, since))
        except Fatal as e:
            said = self.orca.said(since)
            self.steps.append((name, said))
            check(f'{name}: Orca says {expected}', False, f'{e}; it said {said}')
            raise
        heard = self.orca.heard
        spoken = [heard[i][1] for i in places]
        cut = any(kind == 'cut' for kind, _ in heard[places[0]:places[-1]])
        self.steps.append((name, self.orca.said(since)))
        check(f'{name}: Orca says {spoken}' + (', none of it cut off' if len(places) > 1 else ''), not cut,
              'an interruption came in between' if cut else '')
        return spoken


def steer_into_the_food(player, main_wid):
    """Up from the start, left along a row of the first food: the front
    eats it. Down as soon as it has, away from the left wall. On a machine
    too slow to turn on one of those rows, F2 starts again (the same food,
    the same way)."""
    import x_server   # Gdk, on the session's display
    g = geometry(main_wid)
    field = e2e_common.Field(g['X'], g['Y'] + g['HEIGHT'] - PLAYFIELD[1])
    for attempt in range(1, 4):
        snake = e2e_common.Snake(field, x_server.ScreenShot)
        # The first step opens the keyboard for a turn.
        snake.wait('the first step', lambda front: front[0] > START[0])
        xdotool('key', 'Up')
        snake.wait('a row of the food', lambda front: front[1] <= MEAL_ROWS[0])
        row = snake.front[1]
        if row in MEAL_ROWS:
            xdotool('key', 'Left')
            snake.wait('the front over the food', lambda front: front[0] <= FIRST_FOOD[0] + CELL)
            xdotool('key', 'Down')
            return attempt
        log(f'NOTE: turned too late (row {row}, the food is on rows {MEAL_ROWS}): F2 again')
        since = player.orca.mark()
        xdotool('key', 'F2')
        player.hear('F2 again', since, ['notification New game, level Easy'])
    raise Fatal('the snake could not be steered into its food in three games')


def leave_for_another_program(player, main_wid):
    """Another program takes the keyboard while the snake runs (what Alt+Tab
    does under a desktop): the game waits, and back in it the player hears
    that it is paused."""
    orca = player.orca
    other = subprocess.Popen(['xmessage', '-geometry', '+700+600', 'another program'],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        since = orca.mark()
        xdotool('windowfocus', '--sync', window('xmessage'))
        # Nothing of the game is said while the player is away; the time
        # of 30 steps on Easy, longer than the way to the wall.
        left = time.monotonic()
        e2e_common.wait_for('30 steps away', lambda: time.monotonic() - left > 30 * 0.25)
        check('nothing of the game is said while another program has the keyboard', orca.said(since) == [],
              str(orca.said(since)))
        since = orca.mark()
        xdotool('windowfocus', '--sync', main_wid)
        # Orca names the window and the playfield first when it follows the
        # focus back, but on a starved machine it can skip them: what the
        # player must hear is the pause.
        player.hear('back in the game: paused, not lost', since, ['notification Game paused!'])
        check('the game was not lost while the player was away', visible_window('Scores') is None)
    finally:
        other.terminate()
        other.wait(10)


def journey(player, binary_env):
    orca, game = player.orca, player.game
    main_wid = window('Snake')
    # What a desktop does for a new window; there is no window manager here.
    xdotool('windowfocus', '--sync', main_wid)
    player.step('F10, at the title screen', ['F10'], ['New'])
    player.step('Right: the title that opens a menu says so', ['Right'], ['Level', 'menu'])
    player.step('Down opens the Level menu', ['Down'], ['Easy'])
    player.step('Enter chooses Easy', ['Return'], ['Playfield', 'Score 0, level Easy. Press F2 or choose New to play. Arrow keys steer, P pauses'])
    player.step('Tab, with nothing to go to, says where the player is', ['Tab'],
                ['notification Score 0, level Easy. Press F2 or choose New to play. Arrow keys steer, P pauses'])

    player.step('F2 starts a game', ['F2'], ['notification New game, level Easy'])
    since = orca.mark()
    attempts = steer_into_the_food(player, main_wid)
    player.hear(f'a meal (game {attempts})', since, ['notification Score 3'])
    player.step('P pauses', ['p'], ['notification Game paused!'])
    since = orca.mark()
    player.step("a screen reader's keys keep the pause: Ctrl, Shift, Insert, then Tab says so",
                ['Control_L', 'Shift_L', 'Insert', 'Tab'], ['notification Score 3, level Easy. Game paused!'])
    check("none of a screen reader's keys resumed the game", 'notification Game resumed' not in orca.said(since),
          str(orca.said(since)))
    player.step('a key resumes', ['space'], ['notification Game resumed'])
    since = orca.mark()
    # The food's new place may lie on the way to the wall: a second meal on
    # the way is part of the game, and the score is what Orca says it is.
    score = orca.wait_for('the loss', lambda heard: next(
        (m.group(1) for kind, line in heard[since:] if kind == 'said' for m in [FINAL_SCORE.match(line)] if m), None))
    player.hear('the loss, then the score window and its heading', since, [
        f'notification You lost! Final score {score}. (F2 for a new game)', 'Scores dialog',
        'notification enter you name', 'Back push button'])
    scores_wid = window('Scores')
    check('the score window lies clear of the main window',
          not overlaps(geometry(scores_wid), geometry(main_wid)),
          f'main {geometry(main_wid)}, scores {geometry(scores_wid)}')

    player.step('Tab, the first after the window first opened', ['Tab'], ['Name text'])
    player.step('a name and Enter: the question, with the entry', ['type:Alice', 'Return'],
                ['alert save score?', f'Alice: {score}, Easy. Would you like to save this score?', 'Yes push button'])
    question = geometry(window(r'save score\?'))
    check('the question lies clear of the score window and its entry',
          not overlaps(question, geometry(scores_wid)), f'question {question}, scores {geometry(scores_wid)}')
    since = orca.mark()
    player.step('Yes: the keyboard is back in the game', ['Return'],
                ['Playfield', 'Score 0, level Easy. You lost! (F2 for a new game)'])
    player.hear('Yes: saved', since, ['notification Saved'])
    store = os.path.join(binary_env['XDG_CONFIG_HOME'], 'snake-game', 'snake.db')
    stored = e2e_common.wait_for('the entry in the store', lambda: e2e_common.entries_in(store))
    # The store keeps names as it matches them, without regard to case.
    check('the score is saved with its level', stored == {'alice': (score, 'Easy')}, str(stored))

    for name, found in (('alice', True), ('Bob', False)):
        player.step('F10', ['F10'], ['New'])
        player.step('Right', ['Right'], ['Level', 'menu'])
        player.step('Right', ['Right'], ['my score'])
        opened = orca.mark()
        player.step(f'Enter: "my score" (for {name}), the focus on Back and the heading of a look-up', ['Return'],
                    ['Scores dialog', 'notification What is your name?', 'Back push button'])
        e2e_common.wait_for('the main window to hide', lambda: visible_window('Snake') is None,
                            timeout=HEARD_WITHIN)
        player.step('Tab', ['Tab'], ['Name text'])
        if found:
            player.step(f'"{name}" and Enter: found', [f'type:{name}', 'Return'],
                        [f'notification {name}: {score}, Easy', 'Back push button'])
            player.step('Tab reaches the link', ['Tab'], ['Play More Games link'])
        else:
            player.step(f'"{name}" and Enter: not found', [f'type:{name}', 'Return'],
                        [f'notification No score saved for {name}'])
        named = [line for line in orca.said(opened) if line.rstrip('.') == 'Scores dialog']
        check('the score window is named once, when it opens, not again before the result', len(named) == 1,
              str(orca.said(opened)))
        player.step('Escape is Back', ['Escape'],
                    ['Playfield', 'Score 0, level Easy. You lost! (F2 for a new game)'])

    player.step('F2 starts a game', ['F2'], ['notification New game, level Easy'])
    player.step('P pauses', ['p'], ['notification Game paused!'])
    player.step('Alt during a game: the greyed first title', ['alt'], ['New grayed'])
    player.step('Escape gives the keyboard back to the game, still paused', ['Escape'],
                ['Playfield', 'Score 0, level Easy. Game paused!'])
    since = orca.mark()
    player.step('F10 in the pause: it stays paused, the greyed first title', ['F10'], ['New grayed'])
    player.step('Escape: still paused', ['Escape'], ['Playfield', 'Score 0, level Easy. Game paused!'])
    check('F10 and Alt keep the pause', 'notification Game resumed' not in orca.said(since), str(orca.said(since)))
    player.step('Space resumes', ['space'], ['notification Game resumed'])
    leave_for_another_program(player, main_wid)
    player.step('Space resumes', ['space'], ['notification Game resumed'])
    player.step('F10 while the snake runs pauses it first', ['F10'], ['notification Game paused!', 'New grayed'])
    player.step('Right reaches Back', ['Right'], ['Back'])
    player.step('Enter: Back to the title screen', ['Return'], ['Playfield', 'Score 0, level Easy. Game paused!'])

    player.step('F2 starts a game, which runs into the wall', ['F2'], ['notification New game, level Easy'])
    since = orca.mark()
    player.hear('the loss, the score window and its heading', since, [
        'notification You lost! Final score 0. (F2 for a new game)', 'Scores dialog', 'notification enter you name',
        'Back push button'])
    player.step('F2 in the score window, as the loss message says: a new game', ['F2'],
                ['notification New game, level Easy'])
    e2e_common.wait_for('the score window to go', lambda: visible_window('Scores') is None, timeout=HEARD_WITHIN)
    player.step('F10 pauses it', ['F10'], ['notification Game paused!', 'New grayed'])
    player.step('Left, round to Exit', ['Left'], ['Exit'])
    xdotool('key', 'Return')
    status = game.exit_status()
    check('Enter on Exit ends the program with status 0', status == 0, f'status {status}')


def run(binary, out):
    e2e_common.empty_folder(out)
    home = tempfile.mkdtemp(prefix='snake-orca-')
    # Never the player's own scores or Orca settings; no synthesizer is
    # started, so Orca's speech goes to its log only.
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, 'config'),
               XDG_DATA_HOME=os.path.join(home, 'data'), XDG_RUNTIME_DIR=os.path.join(home, 'run'),
               TMPDIR=home, SPEECHD_CMD=shutil.which('false') or '/bin/false',
               QT_QPA_PLATFORM='xcb', QT_ACCESSIBILITY='1', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
    for name in ('QT_SCALE_FACTOR', 'WAYLAND_DISPLAY'):
        env.pop(name, None)
    for folder in ('config', 'data', 'run'):
        os.makedirs(os.path.join(home, folder), mode=0o700)
    tempfile.tempdir = home
    launcher = orca = game = None
    try:
        with e2e_common.failures_reported():
            launcher = accessibility_bus(env)
            orca = Orca(out, env)
            orca.wait_for('"Screen reader on."', in_order([speech('Screen reader on')], 0))
            log('Orca is up')
            game = e2e_common.Game([binary], os.path.join(out, 'snake.log'), env=env)
            player = Player(orca, game)
            try:
                journey(player, env)
            finally:
                log('what Orca said, step by step:')
                for name, said in player.steps:
                    log(f'  {name}: {said}')
    finally:
        if game:
            game.stop()
        if orca:
            orca.stop()
        stop(launcher)
        shutil.rmtree(home, ignore_errors=True)
    log(f"Orca's debug log is {os.path.join(out, 'orca-debug.log')}")
    return e2e_common.verdict()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    if not os.environ.get('SNAKE_ORCA_SESSION'):
        return start_session()
    return run(sys.argv[1], sys.argv[2])


if __name__ == '__main__':
    sys.exit(main())
