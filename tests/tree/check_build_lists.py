#!/usr/bin/env python3
"""Checks that the build names every source and every test folder.

Usage: check_build_lists.py SOURCE_DIR

The build lists its files instead of collecting them from folders, so a new
file that nobody lists would silently go unbuilt or untested. Every .cpp file
under src/, tests/, bench/ and tools/ must be named (path, or name without
its extension) in the CMakeLists.txt of its folder or of a folder above it,
and every folder under tests/ with a CMakeLists.txt must be added by the one
above it, unless it is a project of its own.
"""
import pathlib
import re
import sys


def words_of(cmake_files):
    text = "\n".join(f.read_text(encoding="utf-8") for f in cmake_files)
    # Comments name files too; only what the build reads counts.
    text = re.sub(r"#[^\n]*", "", text)
    return set(re.findall(r"[A-Za-z0-9_./${}-]+", text))


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    problems = []
    checked = 0
    for top in ("src", "tests", "bench", "tools"):
        for source in sorted((root / top).rglob("*.cpp")):
            checked += 1
            lists = [d / "CMakeLists.txt" for d in [source.parent, *source.parents]
                     if (d / "CMakeLists.txt").exists() and root in [d, *d.parents]]
            words = words_of(lists)
            named = {source.stem}
            for cmake in lists:
                named.add(source.relative_to(cmake.parent).as_posix())
            if not any(n in words or f"${{CMAKE_CURRENT_SOURCE_DIR}}/{n}" in words for n in named):
                problems.append(f"{source.relative_to(root)} is named by no CMakeLists.txt")
    for cmake in sorted((root / "tests").rglob("CMakeLists.txt")):
        folder = cmake.parent
        if folder == root / "tests":
            continue
        if re.search(r"^\s*project\(", cmake.read_text(encoding="utf-8"), re.M):
            continue   # built on its own (the fuzz target)
        parent_text = (folder.parent / "CMakeLists.txt").read_text(encoding="utf-8")
        if not re.search(rf"^\s*add_subdirectory\(\s*{re.escape(folder.name)}\s*\)", parent_text, re.M):
            problems.append(f"{folder.relative_to(root)}/ is not added by the CMakeLists.txt above it")
    for p in problems:
        print(p)
    print(f"{checked} sources, {len(problems)} not in the build")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
