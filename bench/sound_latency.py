#!/usr/bin/python3
"""From a key to its sound at the sound server: the game under Xvfb with a
private PulseAudio's null sink; F2 (a new game, whose cue sounds at once) is
pressed ten times, each after the game's stream has closed, and the time
from the key to the cue's first block at the sink's monitor is measured. An
upper bound of the game's part: it includes the key's way through the X
server, the game's wait of 40 ms after a key's release on X11 (a new game
starts at F2's release, and X11's auto-repeat must be told from a real
release) and the recording's 10 ms blocks. Every press takes that same way
(a press in a pause would sound the resume cue at once instead). The first
press after the game starts is its first sound, given apart: the game is
started RUNS times (3 unless told).

Usage: xvfb-run -a bench/sound_latency.py build/snake [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'e2e'))
import ears  # noqa: E402
from e2e_common import wait_for  # noqa: E402
from sound_play import start_game  # noqa: E402


def one_run(snake, server, recorder):
    """The delays of ten presses, the first the game's first sound."""
    game, _ = start_game(snake, server.server)
    delays = []
    try:
        for _ in range(10):
            # Between presses the server hears silence, and the game's stream is closed.
            wait_for('silence', lambda: ears.clear_of_sound(recorder, 0.6) < ears.SILENT)
            first = recorder.block_count()
            pressed = time.monotonic()
            subprocess.run(['xdotool', 'key', 'F2'], check=True)
            wait_for('the cue', lambda: ears.peak(recorder.since(first)) > ears.SILENT)
            samples = recorder.since(first)
            loud = next(i for i in range(0, len(samples), ears.BLOCK)
                        if ears.peak(samples[i:i + ears.BLOCK]) > ears.SILENT)
            arrived = recorder.arrived[first + loud // ears.BLOCK]
            delays.append((arrived - pressed) * 1000)
    finally:
        game.terminate()
        game.wait()
    print('key to sound at the server, ms: ' + ' '.join(f'{d:.0f}' for d in delays), flush=True)
    return delays


def main():
    snake = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    home = tempfile.mkdtemp()
    os.environ.update(HOME=home, XDG_CONFIG_HOME=home, XDG_RUNTIME_DIR=home)
    server = ears.SoundServer(home)
    recorder = ears.Recorder(server.server)
    try:
        delays = [one_run(snake, server, recorder) for _ in range(runs)]
    finally:
        recorder.stop()
        server.stop()
    first = [d[0] for d in delays]
    later = [x for d in delays for x in d[1:]]
    print(f'first sound after start: median {statistics.median(first):.0f} ms, max {max(first):.0f} ms '
          f'({len(first)} starts)')
    print(f'later sounds: median {statistics.median(later):.0f} ms, max {max(later):.0f} ms ({len(later)})')


if __name__ == '__main__':
    main()
