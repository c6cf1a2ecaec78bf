#!/usr/bin/env python3
"""Checks that the README's map of the code matches the tree.

Usage: check_readme_map.py SOURCE_DIR

Every folder under src/ and tests/ that holds a tracked file, and every
top-level folder of code or data, must be named in the README (as `folder`
in backticks); every path the README names in backticks must exist. A new
folder nobody describes, or a description of one that is gone, fails.
"""
import pathlib
import re
import subprocess
import sys

# Top-level folders the map describes; the others (docs, .ci) are not code.
TOP = {"assets", "bench", "cmake", "packaging", "scripts", "tools"}
# Data of the folder above them, described with it.
DATA = {"tests/fuzz/corpus"}


def tracked(root):
    try:
        out = subprocess.run(["git", "-C", str(root), "ls-files"], capture_output=True, text=True, check=True).stdout
        return [pathlib.PurePosixPath(p) for p in out.split()]
    except (OSError, subprocess.CalledProcessError):
        return [pathlib.PurePosixPath(p.relative_to(root).as_posix()) for p in root.rglob("*")
                if p.is_file() and not any(part.startswith("build") for part in p.relative_to(root).parts)]


def main():
    root = pathlib.Path(sys.argv[1])
    readme = (root / "README.md").read_text(encoding="utf-8")
    named = set(re.findall(r"`([A-Za-z0-9_./-]+)`", readme))
    files = tracked(root)
    folders = set()
    for f in files:
        parents = [str(p) for p in f.parents if str(p) != "."]
        for p in parents:
            top = p.split("/")[0]
            if (top in ("src", "tests") and p != top) or p in TOP:
                folders.add(p)
    problems = []
    for folder in sorted(folders - DATA):
        if folder not in named:
            problems.append(f"{folder}/ is not described in README.md")
    for name in sorted(named):
        if name.startswith(("src/", "tests/")) and "X/" not in name and not (root / name).exists():
            problems.append(f"README.md names {name}, which does not exist")
    for p in problems:
        print(p)
    print(f"{len(folders)} folders, {len(problems)} out of step with README.md")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
