#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) over every source under src/ that the
# build compiles, two at a time; fails on any finding that lint-pending.txt
# does not list, and on a line of that list that no finding matches.
# Arguments: BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
here=$(dirname "$0")
command -v clang-tidy > /dev/null || { echo "SKIPPED: clang-tidy is not installed (scripts/test installs it)"; exit 77; }
db=$build/compile_commands.json
[ -f "$db" ] || { echo "FAILED: no $db (CMAKE_EXPORT_COMPILE_COMMANDS)" >&2; exit 1; }
files=$(python3 -c '
import json, sys
src = sys.argv[2].rstrip("/") + "/src/"
print("\n".join(sorted({e["file"] for e in json.load(open(sys.argv[1])) if e["file"].startswith(src)})))
' "$db" "$source")
[ -n "$files" ] || { echo "FAILED: the build compiles nothing under $source/src" >&2; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# Each file's findings come out whole: clang-tidy prints them at its end.
printf '%s\n' "$files" | xargs -P 2 -n 1 clang-tidy -p "$build" --quiet > "$out" 2> /dev/null || true
cat "$out"
echo "clang-tidy: $(printf '%s\n' "$files" | wc -l) files"
python3 "$here/lint_findings.py" "$out" "$source" "$here/lint-pending.txt"
