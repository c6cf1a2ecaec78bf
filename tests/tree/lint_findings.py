#!/usr/bin/env python3
"""Sorts clang-tidy's findings against the list of pending ones.

Usage: lint_findings.py CLANG_TIDY_OUTPUT SOURCE_DIR PENDING_LIST

A pending finding is one in a file that is being reworked on another branch,
listed as "PATH CHECK" until that work lands. Exits 1 on any finding not
listed, and on a listed one that no longer occurs, so the list cannot go
stale.
"""
import pathlib
import re
import sys

FINDING = re.compile(r"^(/[^:]+):(\d+):\d+: (?:warning|error): .*?(?: \[([\w.,-]+)\])?$")


def main() -> int:
    output, source, pending_file = sys.argv[1], pathlib.Path(sys.argv[2]).resolve(), sys.argv[3]
    pending = set()
    for line in pathlib.Path(pending_file).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            path, check = line.split()
            pending.add((path, check))
    seen = set()
    new = []
    for line in pathlib.Path(output).read_text(encoding="utf-8", errors="replace").splitlines():
        m = FINDING.match(re.sub(r"\x1b\[[0-9;]*m", "", line))
        if not m:
            continue
        path = pathlib.Path(m.group(1)).resolve()
        rel = path.relative_to(source).as_posix() if source in path.parents else str(path)
        checks = (m.group(3) or "clang-diagnostic-error").split(",")
        for check in checks:
            if (rel, check) in pending:
                seen.add((rel, check))
            else:
                new.append(f"{rel}:{m.group(2)} [{check}]")
    stale = sorted(pending - seen)
    for p in sorted(seen):
        print(f"pending (being reworked elsewhere): {p[0]} [{p[1]}]")
    for n in new:
        print(f"FINDING: {n}")
    for s in stale:
        print(f"STALE: {s[0]} {s[1]} is listed in lint-pending.txt but no longer found; remove the line")
    print(f"{len(new)} findings, {len(seen)} pending, {len(stale)} stale")
    return 1 if new or stale else 0


if __name__ == "__main__":
    sys.exit(main())
