#!/usr/bin/env python3
"""Start-up time (process start to first painted frame) and peak memory of
the game against a bare Qt window with a menu bar, measured side by side:
runs alternate between the two so both see the same machine.

Usage: bench/startup_memory.py [--stages] BUILD_DIR [RUNS]
Needs a display (run it under xvfb-run -a). Both programs quit as soon as
their first frame is painted when SNAKE_EXIT_AFTER_FIRST_FRAME is set.

With --stages, both are run with their start-up stages logged instead
(the logging category snake.startup), and the table gives the median time
from process start to the end of each stage: where the time goes, not the
goal's figure, as writing the log costs a little."""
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


def stages_once(cmd, env):
    """The stages' ends in ms from process start, in the order logged."""
    env = dict(env, QT_LOGGING_RULES="snake.startup.debug=true")
    start = time.monotonic_ns()   # the clock the programs log
    done = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    stages = {}
    for line in done.stderr.splitlines():
        if line.startswith("snake.startup: "):
            name, ns = line[len("snake.startup: "):].rsplit(" ", 1)
            stages[name] = (int(ns) - start) / 1e6
    return stages


def print_stages(programs, env, runs):
    for cmd in programs.values():   # warm the file cache once
        stages_once(cmd, env)
    seen = {name: [] for name in programs}
    for _ in range(runs):
        for name, cmd in programs.items():
            seen[name].append(stages_once(cmd, env))
    print(f"{'stage':14s}" + "".join(f"{name:>16s}" for name in programs) + "   (ms from start, median)")
    order = list(seen["snake"][0])
    for stage in order:
        cells = []
        for name in programs:
            times = [run[stage] for run in seen[name] if stage in run]
            cells.append(f"{statistics.median(times):16.1f}" if times else f"{'':16s}")
        print(f"{stage:14s}" + "".join(cells))


def main():
    args = sys.argv[1:]
    stages = "--stages" in args
    args = [a for a in args if a != "--stages"]
    build = args[0] if args else "build-bench"
    runs = int(args[1]) if len(args) > 1 else 30
    programs = {"floor": [os.path.join(build, "bench", "floor_window")],
                "snake": [os.path.join(build, "snake")]}
    home = tempfile.mkdtemp(prefix="snake-bench-")
    env = dict(os.environ, SNAKE_EXIT_AFTER_FIRST_FRAME="1", HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, ".config"))
    if stages:
        print_stages(programs, env, runs)
        return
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
    print(f"ratio  time {time_ratio:.3f} (goal <= 1.08)   memory {mem_ratio:.3f} (goal <= 1.20)")


if __name__ == "__main__":
    main()
