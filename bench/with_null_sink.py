#!/usr/bin/python3
"""Runs a command with PULSE_SERVER pointing at a private PulseAudio with
only a null sink (tests/e2e/ears.py's), so that a benchmark plays its sounds
through a real sound server without being heard; the sink's monitor is
recorded meanwhile and how much sounded is printed at the end.

Usage: bench/with_null_sink.py COMMAND [ARGS...]
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
import ears  # noqa: E402


def main():
    folder = tempfile.mkdtemp()
    server = ears.SoundServer(folder)
    recorder = ears.Recorder(server.server)
    try:
        status = subprocess.run(sys.argv[1:], env=dict(os.environ, PULSE_SERVER=server.server)).returncode
        samples = recorder.since(0)
        loud = sum(ears.peak(samples[i:i + ears.BLOCK]) > ears.SILENT for i in range(0, len(samples), ears.BLOCK))
        print(f'the null sink heard sound in {loud * 10} ms of {len(samples) * 1000 // ears.RATE} ms recorded')
    finally:
        recorder.stop()
        server.stop()
    return status


if __name__ == '__main__':
    sys.exit(main())
