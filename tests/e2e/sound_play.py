#!/usr/bin/python3
"""The game heard through a real sound server, on the X server and buses
that e2e.sh sets up: a private PulseAudio with a null sink, the game's
PULSE_SERVER pointing at it, the sink's monitor recorded and analysed.

- the title screen is silent, and the game holds no stream there;
- F8 turns the guide on; at a game's start the food lies left of the head,
  so the beacon is louder in the left ear;
- a pause is silent after its cue, and no stream is held;
- steered by ear, a meal is heard, then the crash into the wall.

Usage: sound_play.py SNAKE_BINARY OUTPUT_FOLDER
"""
import contextlib
import os
import subprocess
import sys

import e2e_common
from e2e_common import check, wait_for

try:
    import numpy  # noqa: F401
    import ears
except ImportError:
    print('SKIP: python3-numpy is not installed')
    sys.exit(e2e_common.SKIPPED)


def xdotool(*args):
    return e2e_common.run_tool('xdotool', *args)


def streams(server):
    """The game's playback streams on the server."""
    out = subprocess.run(['pactl', '--server', server, 'list', 'short', 'sink-inputs'], capture_output=True,
                         text=True, timeout=e2e_common.PATIENCE).stdout
    return [line for line in out.splitlines() if line.strip()]


def start_game(snake, server):
    env = dict(os.environ, PULSE_SERVER=server)
    process = subprocess.Popen([snake], env=env)
    # xdotool fails while no window matches.
    found = wait_for('the main window', lambda: xdotool('search', '--onlyvisible', '--name', '^Snake$'),
                     transient=(subprocess.CalledProcessError,))
    xdotool('windowfocus', '--sync', found[0])
    return process, found[0]


@contextlib.contextmanager
def heard_game(snake):
    """A private sound server, its sink's recording, and the game playing
    into it; all stopped after the block. Gives (server, recorder, window,
    press)."""
    server = ears.SoundServer(os.environ.get('TMPDIR', '/tmp'))
    recorder = ears.Recorder(server.server)
    game = None
    try:
        game, window = start_game(snake, server.server)
        yield server.server, recorder, window, lambda key: xdotool('key', key)
    finally:
        if game:
            game.terminate()
            game.wait(timeout=e2e_common.PATIENCE)
        recorder.stop()
        server.stop()


def main():
    snake, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    missing = ears.tools_missing()
    if missing:
        print(f'SKIP: {missing} not installed')
        return e2e_common.SKIPPED
    with heard_game(snake) as (server, recorder, _, press):
        with e2e_common.stage('the title screen'):
            check('the title screen is silent', ears.clear_of_sound(recorder, 1.5) < ears.SILENT)
            check('no stream is held on the title screen', streams(server) == [])

        with e2e_common.stage('a game with the guide'):
            press('F8')
            listener = ears.Listener(recorder)
            press('F2')
            heard = []
            wait_for('three beacons', lambda: heard.extend(listener.poll()) or
                     sum(s.kind == 'beacon' for s in heard) >= 3)
            ears.heard_log(heard)
            check('a new game is heard', heard and heard[0].kind == 'cue')
            beacons = [s for s in heard if s.kind == 'beacon']
            check('the food lies left of the head: the left ear is louder',
                  all(s.left > 1.5 * s.right for s in beacons), [round(s.balance, 2) for s in beacons])
            check('and above it: the beacon is higher than in the food row',
                  all(s.hz > ears.IN_ROW_HZ * 1.2 for s in beacons), [round(s.hz) for s in beacons])

        with e2e_common.stage('a pause'):
            press('p')
            listener = ears.Listener(recorder)
            heard = []
            wait_for('the pause', lambda: heard.extend(listener.poll()) or any(s.kind == 'pause' for s in heard))
            ears.heard_log(heard)
            wait_for('the stream let go', lambda: streams(server) == [])
            check('a pause is silent', ears.clear_of_sound(recorder, 1.5) < ears.SILENT)
            check('no stream is held in a pause', streams(server) == [])

        with e2e_common.stage('a meal and the loss, steered by ear'):
            # F2 again: a new game at Medium, played by ear until a meal.
            player = ears.EarsPlayer(recorder, press, tick_s=0.1)
            # After the meal it steers no more, so the wall ends the game.
            meals = player.play(limit_s=45, enough=1)
            check('a meal is heard', meals >= 1, f'{meals} meals')
            check('the loss is heard', player.ended)
    return e2e_common.verdict()


if __name__ == '__main__':
    sys.exit(main())
