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

    def __init__(self, samples, first_block, arrived):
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

    def __init__(self, recorder):
        self.recorder = recorder
        self.next_block = recorder.block_count()
        self.current = []
        self.current_first = 0
        self.quiet = 0

    def poll(self):
        """The sounds that ended since the last poll."""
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


class EarsPlayer:
    """Steers by the guide alone, as its README tells: the beacon's ear says
    left or right (both ears: the food's column), its pitch above or below
    (660 Hz: the food's row); a low buzz says the step ahead meets the wall
    or the body. `press(key)` sends a key to the game."""

    def __init__(self, recorder, press, tick_s):
        self.recorder = recorder
        self.press = press
        self.tick_s = tick_s
        self.side = None    # where the last beacon put the food
        self.vert = None

    def blocked(self, heading):
        """A warning came heading this way a few steps ago: the wall or the
        body is still there."""
        return time.monotonic() - self.warned.get(heading, -1e9) < self.tick_s * 6

    def turn(self, heading, even_if_blocked=False, urgent=False):
        if heading == self.heading or (self.blocked(heading) and not even_if_blocked):
            return False
        dx, dy = DIRECTIONS[heading]
        hx, hy = DIRECTIONS[self.heading]
        if dx == -hx and dy == -hy:
            return False
        # One turn a step: a second key in the same step would be refused.
        if not urgent and self.last_key + self.tick_s * 0.9 > time.monotonic():
            return False
        self.press(heading.capitalize())
        self.last_key = time.monotonic()
        self.trail.append(f'{heading}')
        self.heading = heading
        return True

    def hear_beacon(self, s):
        self.side = 'left' if s.balance < -0.25 else 'right' if s.balance > 0.25 else None
        octave = numpy.log2(max(s.hz, 1) / IN_ROW_HZ)
        self.vert = 'up' if octave > 1.5 / 12 else 'down' if octave < -1.5 / 12 else None
        if self.heading in ('left', 'right'):
            if self.side != self.heading:
                if self.vert:
                    self.turn(self.vert)
                elif self.side:
                    # The food behind in this row: round it.
                    self.turn('up') or self.turn('down')
        else:
            if self.vert != self.heading:
                if self.side:
                    self.turn(self.side)
                elif self.vert:
                    self.turn('left') or self.turn('right')

    def hear_warning(self, s):
        # A warning that began before the last key was for the step that key
        # has already turned from.
        if s.arrived - 0.05 < self.last_key:
            return
        self.warned[self.heading] = time.monotonic()
        if self.heading in ('left', 'right'):
            first = self.vert or 'up'
            other = 'down' if first == 'up' else 'up'
        else:
            first = self.side or 'left'
            other = 'right' if first == 'left' else 'left'
        # Away from where the last warnings came from, if it can.
        # At once: the step after next is too late.
        (self.turn(first, urgent=True) or self.turn(other, urgent=True) or self.turn(first, True, True) or
         self.turn(other, True, True))

    def play(self, limit_s=120):
        """One game from F2 to the loss; returns the meals heard."""
        self.heading = 'right'
        self.last_key = 0.0
        self.side = self.vert = None
        self.warned = {}
        self.ended = False
        self.trail = []   # what it heard and did, for the log
        listener = Listener(self.recorder)
        self.press('F2')
        meals = 0
        end = time.monotonic() + limit_s
        while time.monotonic() < end:
            for s in listener.poll():
                kind = s.kind
                self.trail.append(f'[{kind} {s.balance:+.1f} {s.hz:.0f}]' if kind == 'beacon' else f'[{kind}]')
                if kind == 'beacon':
                    self.hear_beacon(s)
                elif kind == 'warning':
                    self.hear_warning(s)
                elif kind == 'meal':
                    meals += 1
                    # A meal beside the wall: its warning sounds with it.
                    if s.buzz > 0.2:
                        self.trail.append('[warning under the meal]')
                        self.hear_warning(s)
                elif kind == 'crash':
                    self.ended = True
                    return meals
            time.sleep(0.005)
        log('  the game did not end in time')
        return meals
