#!/usr/bin/env python3
"""Checks that the folders under src/ depend on each other one way only.

Usage: check_includes.py SRC_DIR

Each folder may include from the folders listed for it below, and the game's
logic (everything but src/qt and src/platform/qt) includes no Qt header.
Prints every include that breaks a rule, and every exception that no include
needs any more, and exits 1 if there is one.
"""
import pathlib
import re
import sys

# Folder -> the folders its files may include from (itself always).
ALLOWED = {
    "app": set(),
    "platform": set(),
    "platform/store": {"platform"},
    "platform/qt": {"platform", "platform/store"},
    "scores": {"platform"},
    "windows": {"platform", "scores"},
    "state": {"windows", "platform"},
    "engine": {"state", "windows", "platform"},
    "qt": {"app", "platform", "platform/qt", "scores", "windows", "state", "engine"},
    ".": {"app", "qt"},   # main.cpp
}

# Single files allowed one more folder.
EXCEPTIONS = {
    # The score window and the game own each other, as the design has it:
    # the window's procedures read and change the game's state.
    ("windows/score_window.cpp", "state"),
}

QT_FREE = {"app", "platform", "platform/store", "scores", "windows", "state", "engine"}

LOCAL = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM = re.compile(r"^\s*#\s*include\s+<(Q[A-Za-z]*)[/>]", re.M)


def folder_of(relative: pathlib.PurePosixPath) -> str:
    return str(relative.parent)


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    folders = set(ALLOWED)
    problems = []
    used = set()
    files = sorted(p for p in src.rglob("*") if p.suffix in {".h", ".cpp"})
    for path in files:
        rel = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        here = folder_of(rel)
        if here not in ALLOWED:
            problems.append(f"{rel}: folder '{here}' has no rule here; add one")
            continue
        text = path.read_text(encoding="utf-8")
        for target in LOCAL.findall(text):
            there = folder_of(pathlib.PurePosixPath(target))
            if "/" not in target or there not in folders:
                continue   # a generated header (moc) or one beside the file
            ok = there == here or there in ALLOWED[here]
            if not ok and (str(rel), there) in EXCEPTIONS:
                used.add((str(rel), there))
                ok = True
            if not ok:
                problems.append(f"{rel}: includes {target} ({here} -> {there})")
        if here in QT_FREE:
            for header in SYSTEM.findall(text):
                problems.append(f"{rel}: includes Qt's <{header}> in the Qt-free logic")
    for path, there in sorted(EXCEPTIONS - used):
        problems.append(f"{path}: no longer includes from {there}; remove its exception")
    for p in problems:
        print(p)
    print(f"{len(files)} files, {len(problems)} includes against the rules")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
