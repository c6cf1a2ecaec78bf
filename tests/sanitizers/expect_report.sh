#!/bin/sh
# Runs PROGRAM MODE with an empty environment and passes only when it fails
# with a status other than 0, its output matches every PATTERN (grep's basic
# regular expressions) and its end is noted in SNAKE_SANITIZER_DEATHS.
# Usage: expect_report.sh PROGRAM MODE PATTERN...
program=$1
mode=$2
shift 2
deaths=$(mktemp)
trap 'rm -f "$deaths"' EXIT
out=$(env -i SNAKE_SANITIZER_DEATHS="$deaths" "$program" "$mode" 2>&1)
status=$?
printf '%s\n' "$out" | head -n 30
if [ "$status" -eq 0 ]; then
    echo "FAIL: '$mode' ended with status 0"
    exit 1
fi
for pattern in "$@"; do
    if ! printf '%s\n' "$out" | grep -q -e "$pattern"; then
        echo "FAIL: nothing matches '$pattern' in the output of '$mode'"
        exit 1
    fi
done
if ! grep -qF "$program" "$deaths"; then
    echo "FAIL: the end of '$mode' is not noted in SNAKE_SANITIZER_DEATHS"
    exit 1
fi
echo "ok: '$mode' ended with status $status and its report matches"
