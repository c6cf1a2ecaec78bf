#!/usr/bin/env bash
# Builds the score store's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it over the seed corpus.
# Usage: tests/fuzz/run.sh [SECONDS]   (default 60; new inputs go to a
# scratch folder, the committed corpus stays as it is)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
build=${SNAKE_FUZZ_BUILD:-build-fuzz}
. scripts/packages.sh
# shellcheck disable=SC2086
scripts/ensure-packages $BUILD_PACKAGES $FUZZ_PACKAGES
# Configure's output is shown only when it fails.
if ! out=$(cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo 2>&1); then
  printf '%s\n' "$out" >&2
  exit 1
fi
cmake --build "$build" -j"$(nproc)" --target store_fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus"
echo "== Fuzzing the score store for $seconds s, $(ls tests/fuzz/corpus | wc -l) seeds"
status=0
"$build/store_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$scratch/" "$scratch/corpus" tests/fuzz/corpus > "$scratch/log" 2>&1 ||
  status=$?
# The start, the last progress line, the final figures, and any fault.
grep -vE '^#[0-9]+' "$scratch/log" || true
grep -E '^#[0-9]+' "$scratch/log" | tail -1
if [ "$status" -ne 0 ]; then
  mkdir -p "$build/faults"
  cp "$scratch"/crash-* "$scratch"/timeout-* "$scratch"/oom-* "$scratch"/leak-* "$build/faults/" 2>/dev/null || true
  echo "FAIL: the fuzzer stopped with status $status; inputs that show the fault are in $build/faults"
  exit 1
fi
echo "ok: no fault in $seconds s"
