#!/usr/bin/python3
"""From a key to its sound at the sound server: the game under Xvfb with a
private PulseAudio's null sink; F2 (a new game, whose cue sounds at once) is
pressed ten times and the time from the key to the cue's first block at the
sink's monitor is measured. An upper bound of the game's part: it includes
the key's way through the X server and the recording's 10 ms blocks.

Usage: xvfb-run -a bench/sound_latency.py build/snake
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
from sound_play import start_game, xdotool  # noqa: E402


def main():
    snake = sys.argv[1]
    home = tempfile.mkdtemp()
    os.environ.update(HOME=home, XDG_CONFIG_HOME=home, XDG_RUNTIME_DIR=home)
    server = ears.SoundServer(home)
    recorder = ears.Recorder(server.server)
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
            xdotool('key', 'p')
    finally:
        game.terminate()
        recorder.stop()
        server.stop()
    print('key to sound at the server, ms: ' + ' '.join(f'{d:.0f}' for d in delays))
    print(f'median {statistics.median(delays):.0f} ms, max {max(delays):.0f} ms')


if __name__ == '__main__':
    main()
