"""What the journey and its drivers share: the log and its checks, waiting
for a condition, the game's colours and layout, pictures of the screen, and
following the snake on them. Only Python's standard library: the Wayland
driver runs from a scratch folder with a cleared environment.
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
# The status line at the playfield's top, and its text.
STATUS_LINE = (0, 0, 298, 34)
STATUS_TEXT = (4, 4, 286, 24)   # inside the playfield's border
# The menu bar's titles, left to right.
MENU_ITEMS = ('New', 'Level', 'my score', 'Back', 'Exit')

# The score window: its client area, its name box over the name field, its
# Back button and the three fields, in pixels of its client area.
SCORES_SIZE = (319, 205)
NAME_BOX_RECT = (8, 88, 105, 25)
BACK_BUTTON = (128, 160, 49, 25)
FIELDS = {'name field': (8, 88, 105, 25), 'level field': (144, 88, 73, 17), 'score field': (248, 88, 49, 17)}

# The exit status of a run with a check it could not make (ctest's
# SKIP_RETURN_CODE for the end-to-end tests).
SKIPPED = 77

# How long a wait may take before it fails: long enough for a starved
# machine, and free on a fast one, where the condition ends the wait.
PATIENCE = 60.0

failures = []
skipped = []
started = time.monotonic()


def log(text):
    print(f'[{time.monotonic() - started:5.1f}s] {text}', flush=True)


class Fatal(Exception):
    """A stage the rest of the run depends on did not happen."""


class Failed(Exception):
    """A check failed, and is counted: the run stops there, as every later
    stage would start from a state that is already wrong."""


def check(what, ok, detail=''):
    """A check of the run: logged, and on a failure the end of the run."""
    log(('ok: ' if ok else 'FAIL: ') + what + (f' ({detail})' if detail else ''))
    if not ok:
        failures.append(what)
        raise Failed(what)
    return ok


def skip(what, reason):
    """A check that this machine cannot make, and why: the run ends as
    skipped (ctest's SKIP_RETURN_CODE) unless a check failed."""
    log(f'SKIP: {what} ({reason})')
    skipped.append(what)


# Called on every poll of a wait: a driver that must take in events while
# it waits (the accessibility bus's) adds itself here.
while_waiting = []


def wait_for(what, condition, timeout=PATIENCE, interval=0.02, transient=()):
    """Polls until condition() gives a true value, and returns that value.
    An error of one of the transient kinds counts as no value yet."""
    begin = time.monotonic()
    end = begin + timeout
    while True:
        for pump in while_waiting:
            pump()
        try:
            value = condition()
        except transient:
            value = None
        if value:
            if time.monotonic() - begin > 5:
                log(f'waited {time.monotonic() - begin:.1f} s for {what}')
            return value
        if time.monotonic() > end:
            raise Fatal(f'timed out after {timeout:g} s waiting for {what}')
        time.sleep(interval)


def run_tool(*args):
    """Runs a helper program to its end; its output, split into words."""
    return subprocess.run(args, check=True, capture_output=True, text=True, timeout=PATIENCE).stdout.split()


stages = []


@contextlib.contextmanager
def stage(name):
    """Logs a stage of the run and how long it took."""
    log(f'--- {name}')
    begin = time.monotonic()
    try:
        yield
    finally:
        stages.append((name, time.monotonic() - begin))
        log(f'--- {name}: {stages[-1][1]:.1f} s')


@contextlib.contextmanager
def failures_reported():
    """Ends the run's stages at a failed check (counted already) or an
    error, which counts as one."""
    try:
        yield
    except Failed:
        pass
    except Fatal as e:
        fail(str(e))
    except Exception:   # noqa: BLE001  (reported, and the test fails)
        traceback.print_exc()
        fail('the run went through without errors')


def fail(what):
    log(f'FAIL: {what}')
    failures.append(what)


def verdict():
    """Logs how the checks went; the driver's exit status."""
    log('time per stage: ' + ', '.join(f'{name} {took:.1f} s' for name, took in stages))
    if failures:
        log(f'{len(failures)} check(s) failed: ' + '; '.join(failures))
        return 1
    if skipped:
        log(f'SKIP: {len(skipped)} check(s) could not be made on this machine: ' + '; '.join(skipped))
        return SKIPPED
    log('all checks passed')
    return 0


def empty_folder(path):
    os.makedirs(path, exist_ok=True)
    for old in glob.glob(os.path.join(path, '*')):
        os.remove(old)


# ------------------------------------------------------------- the game

class Game:
    """One run of the game, with its output in a log file of its own."""

    def __init__(self, command, log_path, env=None):
        self.output = open(log_path, 'w')
        self.process = subprocess.Popen(command, stdout=self.output, stderr=subprocess.STDOUT, env=env)

    def exit_status(self):
        try:
            return self.process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            return 'still running'

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.output.close()


def entries_in(path):
    """Stored name -> (score, level) in the score database at `path`, read
    only; nothing when there is no file yet, or while the game is still
    making it."""
    if not path or not os.path.isfile(path):
        return {}
    try:
        db = sqlite3.connect(f'file:{path}?mode=ro', uri=True)
        try:
            rows = db.execute("SELECT section, key, value FROM settings WHERE app = 'snake'").fetchall()
        finally:
            db.close()
    except sqlite3.Error:
        return {}
    sections = {}
    for section, key, value in rows:
        sections.setdefault(section, {})[key] = value
    scores, levels = sections.get('scores', {}), sections.get('level', {})
    return {name: (scores[name], levels.get(name)) for name in scores}


# ------------------------------------------------------------ screenshots

class Picture:
    """Pixel counts on a screenshot; a driver's screenshot gives pixel(x, y)
    as an (r, g, b) tuple, and save(name, rect) writes the screen or a part
    of it into the output folder."""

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


def light(p):
    return min(p) > 150


def offset(origin, rect):
    return (origin[0] + rect[0], origin[1] + rect[1], rect[2], rect[3])


def centre(rect):
    return (rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def union(a, b):
    x0, y0 = min(a[0], b[0]), min(a[1], b[1])
    return (x0, y0, max(a[0] + a[2], b[0] + b[2]) - x0, max(a[1] + a[3], b[1] + b[3]) - y0)


def menu_items(shot, bar):
    """The menu bar's captions, left to right, as (left, right) columns:
    runs of columns that hold text (darker than the bar's own colour),
    split at wide gaps."""
    x0, y0, w, h = bar
    ground = shot.pixel(x0 + w - 3, y0 + h // 2)
    inked = [any(sum(ground) - sum(shot.pixel(x, y)) > 120 for y in range(y0 + 2, y0 + h - 2))
             for x in range(x0, x0 + w)]
    runs, start, gap, end = [], None, 0, 0
    for i, ink in enumerate(inked + [False] * 8):
        if ink:
            if start is None:
                start = i
            gap, end = 0, i
        elif start is not None:
            gap += 1
            if gap >= 8:
                runs.append((x0 + start, x0 + end))
                start = None
    return runs


def rightmost_ink(shot, rect):
    x0, y0, w, h = rect
    columns = [x for x in range(x0, x0 + w) if any(dark(shot.pixel(x, y)) for y in range(y0, y0 + h))]
    return max(columns, default=x0)


def changed_area(shot, before, rect):
    """The smallest rectangle inside rect that holds every pixel that
    differs between the two pictures, or None."""
    x0, y0, w, h = rect
    xs, ys = [], []
    for y in range(y0, y0 + h, 2):
        for x in range(x0, x0 + w, 2):
            if shot.pixel(x, y) != before.pixel(x, y):
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs) - min(xs) + 2, max(ys) - min(ys) + 2) if xs else None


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
        self.looks = (0.0, 0.0)   # when the last two looks were taken

    def look(self):
        taken = time.monotonic()
        shot = self.shot()
        self.front, self.came_from = self.field.follow(shot, self.front, self.came_from)
        self.looks = (self.looks[1], taken)
        return shot

    def wait(self, what, condition):
        return wait_for(what, lambda: (lambda s: s if condition(self.front) else None)(self.look()),
                        interval=0.005, transient=self.transient)
