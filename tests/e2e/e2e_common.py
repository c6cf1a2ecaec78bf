"""What both end-to-end drivers share: the log and its checks, waiting for a
condition, the game's colours and playfield, and following the snake on
screenshots. Only Python's standard library: the Wayland driver runs from a
scratch folder with a cleared environment.
"""
import contextlib
import glob
import os
import sqlite3
import subprocess
import time
import traceback

# Colours the game paints.
SEGMENT = (64, 64, 64)
FOOD = (255, 0, 0)
NAME_BOX = (0, 128, 0)

# The playfield in pixels (15 twips each). The snake moves on a grid of 9:
# its front starts at (88, 176), moving right; the first food of every game
# is at (40, 64). Turning left on one of these rows leads into that food.
PLAYFIELD = (298, 274)
CELL = 9
START = (88, 176)
FIRST_FOOD = (40, 64)
MEAL_ROWS = (68, 59)
# Below the status line, and the message panel inside it.
BELOW_STATUS = (0, 34, 298, 240)
MESSAGE_BAND = (8, 40, 264, 104)

failures = []
started = time.monotonic()


def log(text):
    print(f'[{time.monotonic() - started:5.1f}s] {text}', flush=True)


def check(what, ok, detail=''):
    log(('ok: ' if ok else 'FAIL: ') + what + (f' ({detail})' if detail else ''))
    if not ok:
        failures.append(what)
    return ok


class Fatal(Exception):
    """A stage the rest of the run depends on did not happen."""


def wait_for(what, condition, timeout=10.0, interval=0.02, transient=()):
    """Polls until condition() gives a true value, and returns that value.
    An error of one of the transient kinds counts as no value yet."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except transient:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Fatal(f'timed out after {timeout} s waiting for {what}')
        time.sleep(interval)


@contextlib.contextmanager
def failures_reported():
    """Ends the run's stages on an error, which is a failed check."""
    try:
        yield
    except Fatal as e:
        check(str(e), False)
    except Exception:   # noqa: BLE001  (reported, and the test fails)
        traceback.print_exc()
        check('the run went through without errors', False)


def verdict():
    """Logs how the checks went; the driver's exit status."""
    if failures:
        log(f'{len(failures)} check(s) failed: ' + '; '.join(failures))
        return 1
    log('all checks passed')
    return 0


def empty_folder(path):
    os.makedirs(path, exist_ok=True)
    for old in glob.glob(os.path.join(path, '*')):
        os.remove(old)


# ------------------------------------------------------------- the game

class Game:
    """One run of the game, with its output in a log file of its own."""

    def __init__(self, binary, log_path, env=None, args=()):
        self.output = open(log_path, 'w')
        self.process = subprocess.Popen([binary, *args], stdout=self.output, stderr=subprocess.STDOUT, env=env)

    def exit_status(self, timeout=10):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return 'still running'

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.output.close()


# ------------------------------------------------------------ screenshots

class Picture:
    """Pixel counts on a screenshot; a driver's screenshot gives pixel(x, y)
    as an (r, g, b) tuple."""

    def pixels(self, rect):
        x0, y0, w, h = rect
        return (self.pixel(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w))

    def count(self, rect, test):
        return sum(1 for p in self.pixels(rect) if test(p))

    def count_colour(self, rect, colour):
        return sum(1 for p in self.pixels(rect) if p == colour)

    def differences(self, other, rect):
        return sum(1 for a, b in zip(self.pixels(rect), other.pixels(rect)) if a != b)


def dark(p):
    return max(p) < 90


# -------------------------------------------------------------- the snake

class Field:
    """The playfield on the screen, and the snake's front on its grid."""

    def __init__(self, x, y):
        self.x, self.y = x, y

    def rect(self, x, y, w, h):
        return (self.x + x, self.y + y, w, h)

    def occupied(self, shot, cell):
        # A segment: a dark outline around a 7 x 7 dark-grey fill, of which
        # the food or the message panel's text may cover a part.
        x, y = cell
        if not (0 <= x <= PLAYFIELD[0] - CELL and 0 <= y <= PLAYFIELD[1] - CELL):
            return False
        return shot.count_colour(self.rect(x + 1, y + 1, 7, 7), SEGMENT) >= 25

    def follow(self, shot, front, came_from):
        """From the front last seen, along the segments to the front now."""
        while True:
            x, y = front
            ahead = [c for c in ((x + CELL, y), (x - CELL, y), (x, y - CELL), (x, y + CELL))
                     if c != came_from and self.occupied(shot, c)]
            if len(ahead) != 1:
                return front, came_from
            came_from, front = front, ahead[0]


class Snake:
    """Follows the snake's front on fresh screenshots, taken by shot()."""

    def __init__(self, field, shot, transient=()):
        self.field = field
        self.shot = shot
        self.transient = transient
        self.front, self.came_from = START, (START[0] - CELL, START[1])

    def look(self):
        shot = self.shot()
        self.front, self.came_from = self.field.follow(shot, self.front, self.came_from)
        return shot

    def wait(self, what, condition, timeout=10):
        return wait_for(what, lambda: (lambda s: s if condition(self.front) else None)(self.look()),
                        timeout=timeout, interval=0.005, transient=self.transient)


def entries_in(path):
    """Stored name -> (score, level) in the score database at `path`, read
    only; nothing when there is no file yet."""
    if not os.path.isfile(path):
        return {}
    db = sqlite3.connect(f'file:{path}?mode=ro', uri=True)
    try:
        rows = db.execute("SELECT section, key, value FROM settings WHERE app = 'snake'").fetchall()
    finally:
        db.close()
    sections = {}
    for section, key, value in rows:
        sections.setdefault(section, {})[key] = value
    scores, levels = sections.get('scores', {}), sections.get('level', {})
    return {name: (scores[name], levels.get(name)) for name in scores}
