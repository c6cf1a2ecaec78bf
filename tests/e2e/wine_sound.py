#!/usr/bin/python3
"""snake.exe heard under Wine: its waveOut output goes through Wine's
PulseAudio driver (winepulse) into a private PulseAudio's null sink, whose
monitor is recorded and told apart by ears.py, as on Linux. Runs in the Wine
prefix and on the virtual X server that tests/windows/run.sh set up.

- the title screen is silent, and no stream is held there;
- F8, F2: the new game's cue, then the guide's beacon, from the left (the
  food lies left of the head at a game's start);
- the snake left to run into the wall: the warning, then the loss.

Usage: wine_sound.py SNAKE_EXE OUTPUT_FOLDER
"""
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

from sound_play import streams, xdotool  # noqa: E402
from wine_driver import openbox  # noqa: E402


def main():
    exe, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    missing = ears.tools_missing()
    if missing:
        print(f'SKIP: {missing} not installed')
        return e2e_common.SKIPPED
    # Wine tries its sound drivers in turn; named, a missing PulseAudio
    # driver fails here rather than playing to another device unheard.
    subprocess.run(['wine', 'reg', 'add', r'HKCU\Software\Wine\Drivers', '/v', 'Audio', '/d', 'pulse', '/f'],
                   check=True, capture_output=True, timeout=e2e_common.PATIENCE)
    server = ears.SoundServer(os.environ.get('TMPDIR', '/tmp'))
    recorder = ears.Recorder(server.server)
    game = None
    try:
        with openbox(out), e2e_common.failures_reported():
            game = e2e_common.Game(['wine', exe], os.path.join(out, 'snake-sound.log'),
                                   env=dict(os.environ, PULSE_SERVER=server.server))
            window = wait_for('the main window', lambda: xdotool('search', '--onlyvisible', '--name', '^Snake$'),
                              transient=(subprocess.CalledProcessError,))[0]
            xdotool('windowactivate', '--sync', window)

            with e2e_common.stage('the title screen'):
                check('the title screen is silent', ears.clear_of_sound(recorder, 1) < ears.SILENT)
                check('no stream is held on the title screen', streams(server.server) == [])

            with e2e_common.stage('a game with the guide, into the wall'):
                xdotool('key', 'F8')
                listener = ears.Listener(recorder)
                xdotool('key', 'F2')
                heard = []
                wait_for('the loss', lambda: heard.extend(listener.poll()) or
                         any(s.kind == 'crash' for s in heard))
                ears.heard_log(heard)
                kinds = [s.kind for s in heard]
                check('a new game is heard first', kinds[0] == 'cue', kinds)
                beacons = [s for s in heard if s.kind == 'beacon']
                check('the beacon is heard, from the left', beacons and all(s.left > 1.5 * s.right for s in beacons),
                      [round(s.balance, 2) for s in beacons])
                check('the wall is warned of before the loss', 'warning' in kinds[:kinds.index('crash')], kinds)
    finally:
        if game:
            game.stop()
        recorder.stop()
        server.stop()
    return e2e_common.verdict()


if __name__ == '__main__':
    sys.exit(main())
