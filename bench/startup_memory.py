#!/usr/bin/env python3
"""Start-up time (process start to first painted frame) and peak memory of
the game against a bare Qt window with a menu bar, measured side by side:
runs alternate between the two so both see the same machine.

Usage: bench/startup_memory.py BUILD_DIR [RUNS]
Needs a display (run it under xvfb-run -a). Both programs quit as soon as
their first frame is painted when SNAKE_EXIT_AFTER_FIRST_FRAME is set."""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(cmd, env):
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{cmd[0]} ended with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    programs = {"floor": [os.path.join(build, "bench", "floor_window")],
                "snake": [os.path.join(build, "snake")]}
    home = tempfile.mkdtemp(prefix="snake-bench-")
    env = dict(os.environ, SNAKE_EXIT_AFTER_FIRST_FRAME="1", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"))
    results = {name: ([], []) for name in programs}
    for name, cmd in programs.items():   # warm the file cache once
        run_once(cmd, env)
    for _ in range(runs):
        for name, cmd in programs.items():
            ms, mib = run_once(cmd, env)
            results[name][0].append(ms)
            results[name][1].append(mib)
    med = {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}
    for name, (t, m) in med.items():
        print(f"{name:6s} start to first frame {t:7.1f} ms (median of {runs})   peak memory {m:6.1f} MiB")
    time_ratio = med["snake"][0] / med["floor"][0]
    mem_ratio = med["snake"][1] / med["floor"][1]
    print(f"ratio  time {time_ratio:.3f} (goal <= 1.15)   memory {mem_ratio:.3f} (goal <= 1.30)")


if __name__ == "__main__":
    main()
