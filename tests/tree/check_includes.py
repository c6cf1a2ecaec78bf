#!/usr/bin/env python3
"""Checks that the folders under src/ depend on each other one way only.

Usage: check_includes.py SRC_DIR

Each folder may include from the folders listed for it below; a class's
members are defined in its own folder (so that a call into another folder is
always an include this check sees); and the game's logic includes no Qt
header. Prints every break of a rule and exits 1 if there is one.
"""
import pathlib
import re
import sys

# Folder -> the folders its files may include from (itself always).
ALLOWED = {
    "text": set(),
    "platform": {"text"},
    "qt/language": {"text"},
    "qt/services": {"qt/language", "platform", "text"},
    "store": {"platform", "text"},
    "scores": {"platform", "text"},
    "forms": {"platform", "text"},
    "sound": {"platform", "text"},
    "audio": {"platform", "text"},
    "game": {"forms", "scores", "platform", "text", "sound"},
    "qt": {"qt/language", "qt/services", "platform", "forms", "game", "scores", "text", "sound"},
    "app": {"qt", "qt/language", "qt/services", "platform", "store", "forms", "game", "scores", "text", "sound", "audio"},
}

QT_FREE = {"text", "platform", "forms", "game", "scores", "sound", "audio"}

LOCAL = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM = re.compile(r"^\s*#\s*include\s+<(Q[A-Za-z]*)[/>]", re.M)
# A class declared in a header, and a member defined outside its class body
# ("Type Class::name(" at the start of a line). A member defined in another
# folder than its class is a dependency that no include shows: the class's
# folder calls into code that lives elsewhere.
DECLARED = re.compile(r"^(?:class|struct)\s+(\w+)\b[^;]*$", re.M)
# (A line that returns a call, "return Text::value(...)", defines nothing.)
DEFINED = re.compile(r"^(?!\s*return\b)[\w:<>,*&\s]*?\b(\w+)::~?\w+\s*\(", re.M)


def folder_of(relative: pathlib.PurePosixPath) -> str:
    return str(relative.parent)


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    folders = set(ALLOWED)
    problems = []
    files = sorted(p for p in src.rglob("*") if p.suffix in {".h", ".cpp"})
    home = {}
    for path in files:
        if path.suffix == ".h":
            here = folder_of(pathlib.PurePosixPath(path.relative_to(src).as_posix()))
            for name in DECLARED.findall(path.read_text(encoding="utf-8")):
                home.setdefault(name, here)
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
            if there != here and there not in ALLOWED[here]:
                problems.append(f"{rel}: includes {target} ({here} -> {there})")
        for name in sorted(set(DEFINED.findall(text))):
            if home.get(name, here) != here:
                problems.append(f"{rel}: defines members of {name}, whose class is in {home[name]}/")
        if here in QT_FREE:
            for header in SYSTEM.findall(text):
                problems.append(f"{rel}: includes Qt's <{header}> in the Qt-free logic")
    for p in problems:
        print(p)
    print(f"{len(files)} files, {len(problems)} includes against the rules")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
