"""Hearing the game: a private PulseAudio with a null sink, the game's sound
recorded from the sink's monitor, and what is heard split into sounds and
told apart by their shape alone (length, pitch, ears, timbre) as a player
learns them from the README. Needs numpy.

Nothing here looks at the screen, the accessibility bus or the game's state.
"""
import os
import shutil
import subprocess
import tempfile
import threading
import time

import numpy

from e2e_common import PATIENCE, log, wait_for

RATE = 22050
BLOCK = 220            # frames per analysis block: 10 ms
SILENT = 10 ** (-50 / 20)   # below -50 dBFS is silence
IN_ROW_HZ = 660
ONSET_BLOCKS = 4       # 40 ms: enough to tell a beacon's ear and pitch, or a buzz


class SoundServer:
    """pulseaudio -n with only a null sink and a socket of its own, in its
    own runtime folder; as root it runs too (with a warning), without
    --system, which would be the machine's one shared server."""

    def __init__(self, folder):
        self.folder = tempfile.mkdtemp(prefix='pulse-', dir=folder)
        self.socket = os.path.join(self.folder, 'socket')
        env = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=self.folder, XDG_CONFIG_HOME=self.folder)
        env.pop('PULSE_SERVER', None)
        self.process = subprocess.Popen(
            ['pulseaudio', '-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no',
             '--disallow-exit', '--log-target=stderr', '--log-level=error',
             '--load=module-null-sink sink_name=snake rate=22050',
             f'--load=module-native-protocol-unix socket={self.socket} auth-anonymous=1'],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.server = 'unix:' + self.socket
        wait_for('the sound server', self.answers)

    def answers(self):
        if self.process.poll() is not None:
            raise RuntimeError('pulseaudio ended')
        return subprocess.run(['pactl', '--server', self.server, 'info'], capture_output=True,
                              timeout=PATIENCE).returncode == 0

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)


def tools_missing():
    missing = [t for t in ('pulseaudio', 'parec', 'pactl') if not shutil.which(t)]
    return ', '.join(missing)


class Recorder:
    """The sink's monitor, recorded as it plays; `samples` grows (frames x 2,
    float) and `clock[i]` is the time.monotonic() at which block i arrived."""

    def __init__(self, server):
        self.process = subprocess.Popen(
            ['parec', '--server', server, '-d', 'snake.monitor', '--raw', '--format=s16le',
             f'--rate={RATE}', '--channels=2', '--latency-msec=10'],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.blocks = []
        self.arrived = []
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        wait_for('the recording', lambda: self.frames() > 0)

    def _read(self):
        pending = b''
        size = BLOCK * 4
        while True:
            data = self.process.stdout.read1(size) if hasattr(self.process.stdout, 'read1') else \
                self.process.stdout.read(size)
            if not data:
                return
            pending += data
            while len(pending) >= size:
                block = numpy.frombuffer(pending[:size], dtype='<i2').reshape(-1, 2) / 32768.0
                pending = pending[size:]
                with self.lock:
                    self.blocks.append(block)
                    self.arrived.append(time.monotonic())

    def frames(self):
        with self.lock:
            return len(self.blocks) * BLOCK

    def block_count(self):
        with self.lock:
            return len(self.blocks)

    def since(self, first_block):
        with self.lock:
            blocks = self.blocks[first_block:]
        return numpy.concatenate(blocks) if blocks else numpy.zeros((0, 2))

    def block_at(self, when):
        """The first block that arrived after `when` (time.monotonic())."""
        with self.lock:
            for i, t in enumerate(self.arrived):
                if t >= when:
                    return i
            return len(self.arrived)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=PATIENCE)


def peak(samples):
    return float(numpy.abs(samples).max()) if len(samples) else 0.0


class Sound:
    """One sound heard: from silence to silence."""

    def __init__(self, samples, first_block, arrived, early=False):
        self.early = early   # only its first ONSET_BLOCKS blocks: still sounding
        self.samples = samples
        self.first_block = first_block
        self.arrived = arrived
        self.length_ms = len(samples) * 1000 / RATE
        left = float(numpy.sqrt(numpy.mean(samples[:, 0] ** 2)))
        right = float(numpy.sqrt(numpy.mean(samples[:, 1] ** 2)))
        self.left, self.right = left, right
        # -1 wholly left, +1 wholly right.
        self.balance = (right - left) / (right + left) if right + left > 0 else 0.0
        mono = samples.mean(axis=1)
        n = max(len(mono), 4096)
        spectrum = numpy.abs(numpy.fft.rfft(mono * numpy.hanning(len(mono)), n))
        freqs = numpy.fft.rfftfreq(n, 1 / RATE)
        self.hz = float(freqs[int(numpy.argmax(spectrum))])

        def around(f):
            band = (freqs > f * 0.94) & (freqs < f * 1.06)
            return float(spectrum[band].max()) if band.any() else 0.0
        fundamental = around(self.hz) or 1e-9
        self.second = around(self.hz * 2) / fundamental   # bright sounds have it
        self.third = around(self.hz * 3) / fundamental    # buzzes have it, pure tones not
        # Only the meal's chirp ends this high.
        top = float(spectrum.max() or 1e-9)
        self.chirp = around(1760) / top
        # A warning's low buzz, also under a cue that sounds with it.
        self.buzz = max(around(140), around(262)) / top
        self.wall_buzz = around(140) > around(262)   # the wall's buzz is lower than the body's

    @property
    def kind(self):
        """What a player who read the README hears."""
        pure = self.second < 0.08 and self.third < 0.08
        if self.chirp > 0.25 and self.length_ms < 300:
            return 'meal'
        if pure and self.length_ms < 120 and 250 < self.hz < 1500:
            return 'beacon'
        if self.hz < 300 and self.third > 0.15:
            return 'crash' if self.length_ms > 250 else 'warning'
        if not pure and self.length_ms > 400:
            return 'crash'
        if pure:
            return 'pause'
        return 'cue'

    def __repr__(self):
        return (f'{self.kind} {self.length_ms:.0f} ms {self.hz:.0f} Hz balance {self.balance:+.2f} '
                f'h2 {self.second:.2f} h3 {self.third:.2f}')


class Listener:
    """Splits the recording into sounds as it arrives."""

    def __init__(self, recorder, onsets=False):
        self.recorder = recorder
        self.onsets = onsets
        self.next_block = recorder.block_count()
        self.current = []
        self.current_first = 0
        self.quiet = 0

    def poll(self):
        """The sounds that ended since the last poll, and the beginnings
        (`early`) of those that have sounded ONSET_BLOCKS blocks: a beacon's
        ear and pitch, or a warning's buzz, are clear by then, as a player
        hears them before the sound ends."""
        heard = []
        count = self.recorder.block_count()
        if count <= self.next_block:
            return heard
        samples = self.recorder.since(self.next_block)
        with self.recorder.lock:
            arrived = self.recorder.arrived[self.next_block:count]
        first = self.next_block
        self.next_block = count
        for i in range(len(arrived)):
            block = samples[i * BLOCK:(i + 1) * BLOCK]
            if peak(block) > SILENT:
                if not self.current:
                    self.current_first = first + i
                    self.current_arrived = arrived[i]
                self.current.append(block)
                self.quiet = 0
                if self.onsets and len(self.current) == ONSET_BLOCKS:
                    heard.append(Sound(numpy.concatenate(self.current), self.current_first,
                                       self.current_arrived, early=True))
            elif self.current:
                # Two blocks of silence end a sound.
                self.quiet += 1
                if self.quiet >= 2:
                    heard.append(Sound(numpy.concatenate(self.current), self.current_first, self.current_arrived))
                    self.current = []
        return heard


def clear_of_sound(recorder, seconds):
    """Records `seconds` and returns the loudest sample of them."""
    first = recorder.block_count()
    wait_for(f'{seconds} s of recording', lambda: recorder.block_count() - first >= seconds * 100,
             timeout=seconds + PATIENCE)
    return peak(recorder.since(first))


def heard_log(sounds):
    for s in sounds:
        log(f'  heard: {s!r}')


DIRECTIONS = {'left': (-1, 0), 'right': (1, 0), 'up': (0, -1), 'down': (0, 1)}
OPPOSITE = {'left': 'right', 'right': 'left', 'up': 'down', 'down': 'up'}
START_LENGTH = 9          # segments at a new game
WARNING_STEPS = 2         # the guide warns this many steps ahead
KEY_TIME = 0.045          # from deciding to the key reaching the game (xdotool)
SILENCE_S = 3.0           # no guide this long: the game has ended


def _ahead(cell, heading, steps=1):
    dx, dy = DIRECTIONS[heading]
    return cell[0] + dx * steps, cell[1] + dy * steps


class EarsPlayer:
    """Steers by the guide alone, as the README tells: the beacon's ear says
    left or right (both ears: the food's column), its pitch above or below
    (660 Hz: the food's row); a low buzz says the wall is ahead, two short
    buzzes the body. `press(key)` sends a key to the game.

    Like a practised player it remembers its own way: it counts the steps by
    the pace it hears (every guide sound comes on a step) and keeps the cells
    its body lies on, so it does not turn into itself; and it learns where
    the walls stand from their warnings, game after game. It never looks at
    the screen or the game's state."""

    def __init__(self, recorder, press, tick_s, growth=2):
        self.recorder = recorder
        self.press = press
        self.tick_s = tick_s
        self.growth = growth        # segments a meal adds at this level
        # Where the walls stand, learnt from their warnings: the last safe
        # cell on each side, counted from where a new game starts.
        self.walls = {}

    # -- memory of the way --------------------------------------------------

    def _replay(self):
        """The cells the head has been on, oldest first, and where it is."""
        cell = (0, 0)
        cells = [cell]
        for step, heading in enumerate(self.moves, start=1):
            for _ in range(1 + self.meal_steps.get(step, 0)):
                cell = _ahead(cell, heading)
                cells.append(cell)
        self.cells = cells
        self.cell = cell

    def _alive(self, step):
        """The guide sounded on this step: the head was alive there, so a
        wall learnt nearer was learnt wrong."""
        x, y = self._cell_at(min(step, self.steps))
        w = self.walls
        for side, value, further in (('right', x, x > w.get('right', 1e9)), ('left', x, x < w.get('left', -1e9)),
                                     ('down', y, y > w.get('down', 1e9)), ('up', y, y < w.get('up', -1e9))):
            if further:
                w[side] = value

    def _step_to(self, step):
        while len(self.moves) < step:
            self.moves.append(self.heading)
        self._replay()

    def _sync(self, sound):
        """A guide sound comes on a step: count the steps by it, and follow
        the game's pace where it drifts from the clock. Returns its step."""
        at = sound.arrived - self.latency
        step = max(round((at - self.start) / self.tick_s), 0)
        if step > len(self.moves):
            self._step_to(step)
        drift = at - (self.start + step * self.tick_s)
        if abs(drift) < self.tick_s / 3:
            self.start += drift / 2
        self.heard_step = max(self.heard_step, step)
        if sound.kind in ('beacon', 'warning', 'meal'):
            self._alive(step)
        return step

    @property
    def steps(self):
        return len(self.moves)

    @property
    def moving(self):
        return self.moves[-1] if self.moves else 'right'

    def _body(self):
        """The cells the body covers after the next step (the tail moves on)."""
        return set(self.cells[-(self.length - 1):])

    def _outside(self, cell):
        x, y = cell
        w = self.walls
        return (x > w.get('right', 1e9) or x < w.get('left', -1e9) or
                y > w.get('down', 1e9) or y < w.get('up', -1e9))

    def _room(self, cell, body, cap):
        """How many cells can be reached from `cell` (at most `cap`)."""
        seen = {cell}
        todo = [cell]
        while todo and len(seen) < cap:
            here = todo.pop()
            for heading in DIRECTIONS:
                there = _ahead(here, heading)
                if there in seen or there in body or self._outside(there) or \
                        max(abs(there[0]), abs(there[1])) > 60:
                    continue
                seen.add(there)
                todo.append(there)
        return len(seen)

    # -- what it hears --------------------------------------------------------

    def hear_beacon(self, s):
        self.side = 'left' if s.balance < -0.25 else 'right' if s.balance > 0.25 else None
        octave = numpy.log2(max(s.hz, 1) / IN_ROW_HZ)
        self.vert = 'up' if octave > 1.5 / 12 else 'down' if octave < -1.5 / 12 else None

    def hear_warning(self, step, wall):
        if step < 1 or step > self.steps:
            return
        heading = self.moves[step - 1]
        # Already turned away from the way it warns of.
        if self.heading != heading:
            return
        run = 0
        for h in reversed(self.moves[:step]):
            if h != heading:
                break
            run += 1
        if wall and run > WARNING_STEPS and self.last_warning_step < step - WARNING_STEPS and \
                not self.meal_steps.keys() & set(range(step - WARNING_STEPS, step + 1)):
            # The first warning after a straight run: the wall is two steps
            # ahead, so the step before it is the last safe one.
            x, y = _ahead(self._cell_at(step), heading, WARNING_STEPS - 1)
            self.walls[heading] = x if heading in ('left', 'right') else y
        self.last_warning_step = step
        self.blocked = (heading, step + 1)

    def _cell_at(self, step):
        cell = (0, 0)
        for k, heading in enumerate(self.moves[:step], start=1):
            for _ in range(1 + self.meal_steps.get(k, 0)):
                cell = _ahead(cell, heading)
        return cell

    def _hear_early(self, s, kind):
        """The beginning of a sound: a beacon or a warning acted on at once
        (its end is heard again, to the same effect)."""
        if kind == 'beacon':
            self._sync(s)
            self.hear_beacon(s)
        elif kind == 'warning' or (kind == 'cue' and s.buzz > 0.2):
            # A buzz, alone or under a meal's chirp.
            self.hear_warning(self._sync(s), wall=s.wall_buzz)

    def hear_meal(self, step):
        # A meal adds segments ahead of the head within its step.
        if step >= 1:
            self.meal_steps[step] = self.meal_steps.get(step, 0) + self.growth
            self._replay()
        self.length += self.growth
        self.side = self.vert = None

    # -- what it does -----------------------------------------------------------

    def _ahead_free(self):
        nxt = _ahead(self.cell, self.moving)
        blocked = self.blocked[0] == self.moving and self.steps <= self.blocked[1]
        return not blocked and nxt not in self._body() and not self._outside(nxt)

    def _choose(self):
        wanted = {self.side, self.vert} - {None}
        body = self._body()
        cap = 2 * self.length + 40
        best = None
        for heading in DIRECTIONS:
            if heading == OPPOSITE[self.moving]:
                continue
            nxt = _ahead(self.cell, heading)
            free = nxt not in body and not self._outside(nxt)
            if self.blocked[0] == heading and self.steps <= self.blocked[1]:
                free = False
            room = self._room(nxt, body, cap) if free else 0
            if heading in wanted:
                toward = 2
            elif len(wanted) == 1 and OPPOSITE[self.moving] in wanted and heading != self.moving:
                toward = 1   # the food behind in this line: round it
            else:
                toward = 0
            score = (free, room >= min(cap, self.length + 4), toward, heading == self.moving, room)
            if best is None or score > best[0]:
                best = (score, heading)
        return best[1]

    def _act(self, now):
        self._step_to(int((now - self.start) / self.tick_s))
        # One turn a step, and never so near a step that the key might fall
        # on either side of it; and after this step's sound where one comes.
        if self.heading != self.moving:
            return
        since = now - (self.start + self.steps * self.tick_s)
        # Late in a step a key may fall after it; only worth the risk when
        # the way ahead is shut (a meal beside the wall is heard late).
        late = since > self.tick_s - KEY_TIME
        if since < 0.01 or (late and (since > self.tick_s - 0.012 or self._ahead_free())):
            return
        # At a slow pace this step's sound comes in time to be heard first.
        if self.tick_s >= 0.2 and self.heard_step < self.steps and since < self.tick_s * 0.6:
            return
        heading = self._choose()
        if heading == self.moving:
            return
        self.press(heading.capitalize())
        self.heading = heading
        self.trail.append(heading)

    def play(self, limit_s=120, enough=None):
        """One game from F2 to the loss; returns the meals heard. After
        `enough` meals it stops steering and runs into whatever lies ahead."""
        self.heading = 'right'
        self.moves = []
        self.meal_steps = {}
        self.length = START_LENGTH
        self.heard_step = 0
        self.last_warning_step = -10
        self.blocked = (None, -1)
        self.side = self.vert = None
        self.ended = False        # the loss was heard
        self.fell_silent = False  # the game went silent without a loss heard
        self.trail = []   # what it heard and did, for the log
        self._replay()
        listener = Listener(self.recorder, onsets=True)
        self.press('F2')
        self.start = time.monotonic()
        self.latency = None
        meals = 0
        last_heard = self.start
        end = self.start + limit_s
        while time.monotonic() < end:
            for s in listener.poll():
                kind = s.kind
                last_heard = s.arrived
                if s.early:
                    if self.latency is not None:
                        self._hear_early(s, kind)
                    continue
                self.trail.append(f'[{kind} {s.balance:+.1f} {s.hz:.0f}]' if kind == 'beacon' else
                                  f'[{kind} {s.arrived - self.start:.2f} s]')
                if self.latency is None:
                    # The new game's cue, heard as F2 starts the game: from
                    # the key to the ear.
                    self.latency = min(max(s.arrived - self.start, 0.01), 0.2)
                    if kind == 'cue':
                        continue
                step = self._sync(s)
                if kind == 'beacon':
                    self.hear_beacon(s)
                elif kind == 'warning':
                    self.hear_warning(step, wall=s.hz < 200)
                elif kind == 'meal':
                    meals += 1
                    self.hear_meal(step)
                    # A meal beside the wall: its warning sounds with it.
                    if s.buzz > 0.2:
                        self.trail.append('[warning under the meal]')
                        self.hear_warning(step, wall=True)
                elif kind == 'crash':
                    self.ended = True
                    return meals
            if self.latency is not None and time.monotonic() - last_heard > SILENCE_S:
                # The guide sounds at least twice a second while a game
                # runs: this long a silence is a game that has ended.
                self.trail.append('[silence]')
                self.fell_silent = True
                return meals
            if self.latency is not None and (enough is None or meals < enough):
                self._act(time.monotonic())
            time.sleep(0.003)
        log('  the game did not end in time')
        return meals
