#!/usr/bin/env bash
# Builds the benchmarks and prints every figure BENCHMARKS.md records.
# Usage: bench/run_all.sh [build-folder]   (needs xvfb-run for the last two)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
. scripts/packages.sh
# shellcheck disable=SC2086
scripts/ensure-packages $BUILD_PACKAGES $BENCH_PACKAGES
# Configure's output is shown only when it fails.
if ! out=$(cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSNAKE_BUILD_TESTS=OFF -DSNAKE_BUILD_BENCHMARKS=ON 2>&1); then
  printf '%s\n' "$out" >&2
  exit 1
fi
cmake --build "$build" -j"$(nproc)" --target snake tick_bench paint_bench floor_window tick_regularity store_bench

echo "== Tick cost"
"$build/bench/tick_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
for scale in 1 2; do
  echo "== Paint cost at scale $scale"
  "$build/bench/paint_bench" --scale=$scale --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
echo "== Score store: look-up and save, 10 and 1,000,000 entries"
(mkdir -p "$build/store-bench" && cd "$build/store-bench" &&
  ../bench/store_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true)
echo "== Start-up and memory"
xvfb-run -a python3 bench/startup_memory.py "$build" 40
echo "== Tick regularity on Hard, 10 s"
xvfb-run -a "$build/bench/tick_regularity" 10
