#!/usr/bin/env python3
"""clang-tidy over the game's sources, with the checks in .clang-tidy.

Usage: lint.py BUILD_DIR SOURCE_DIR [--changed-since REF] [--jobs N]

Lints every source under src/ that the build compiles (its compile commands
come from BUILD_DIR/compile_commands.json), or with --changed-since only
those that differ from REF, or include a header of src/ that does. Fails on
any finding in the game's own files and on any failure of clang-tidy itself
(a file it cannot parse, a crash). A file that passed is remembered in
BUILD_DIR/lint-passed/ under a key made of everything its result depends on
(the tool, the checks, the compile command and the text of the file and of
every header of src/ it includes), so only files that changed pay again.
Exits 77 (skipped) when clang-tidy is not installed.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FINDING = re.compile(r"^(/[^:\s]+):(\d+):\d+: (warning|error): (.*)$")


def local_includes(path, src, seen):
    """Every header under src/ that path includes, directly or not."""
    try:
        text = path.read_text(encoding="utf-8")
    except OSError:
        return
    for name in INCLUDE.findall(text):
        for candidate in (src / name, path.parent / name):
            if candidate.is_file() and candidate not in seen:
                seen.add(candidate)
                local_includes(candidate, src, seen)
                break


def changed_files(source, ref):
    """Files that differ from the merge base with ref, committed or not."""
    def git(*args):
        return subprocess.run(["git", "-C", str(source), *args], capture_output=True, text=True, check=True).stdout
    base = git("merge-base", "HEAD", ref).strip()
    names = git("diff", "--name-only", base).split() + git("ls-files", "--others", "--exclude-standard").split()
    return {(source / n).resolve() for n in names}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("source")
    parser.add_argument("--changed-since")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    build, source = pathlib.Path(args.build).resolve(), pathlib.Path(args.source).resolve()
    src = source / "src"

    tidy = shutil.which("clang-tidy")
    if not tidy:
        print("SKIPPED: clang-tidy is not installed (scripts/test installs it)")
        return 77
    database = build / "compile_commands.json"
    if not database.is_file():
        print(f"FAILED: no {database} (CMAKE_EXPORT_COMPILE_COMMANDS)")
        return 1
    commands = {}
    for entry in json.loads(database.read_text(encoding="utf-8")):
        path = pathlib.Path(entry["directory"], entry["file"]).resolve()
        if src in path.parents:
            commands[path] = entry.get("command") or " ".join(entry.get("arguments", []))
    if not commands:
        print(f"FAILED: the build compiles nothing under {src}")
        return 1

    version = subprocess.run([tidy, "--version"], capture_output=True, text=True).stdout
    config = (source / ".clang-tidy").read_bytes()
    changed = changed_files(source, args.changed_since) if args.changed_since else None
    todo, cached = [], 0
    for path in sorted(commands):
        headers = set()
        local_includes(path, src, headers)
        if changed is not None and path not in changed and not (headers & changed):
            continue
        key = hashlib.sha256()
        for part in (version.encode(), config, commands[path].encode(), path.read_bytes()):
            key.update(part)
        for header in sorted(headers):
            key.update(str(header).encode())
            key.update(header.read_bytes())
        stamp = build / "lint-passed" / key.hexdigest()
        if stamp.exists():
            cached += 1
        else:
            todo.append((path, stamp))

    def lint(item):
        path, _ = item
        run = subprocess.run([tidy, "-p", str(build), "--quiet", str(path)], capture_output=True, text=True)
        return item, run

    problems = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for (path, stamp), run in pool.map(lint, todo):
            findings = []
            for line in run.stdout.splitlines():
                m = FINDING.match(line)
                if m and (src in pathlib.Path(m.group(1)).resolve().parents or m.group(3) == "error"):
                    findings.append(line)
            rel = path.relative_to(source)
            if findings or run.returncode != 0:
                problems += 1
                print(f"FAILED: {rel}" + ("" if findings else f" (clang-tidy ended with status {run.returncode})"))
                print(run.stdout.rstrip())
                # clang-tidy's own messages (the count of hidden warnings aside).
                for line in run.stderr.splitlines():
                    if not re.match(r"^\d+ warnings? (generated|and)|^Suppressed |^Use -header-filter", line):
                        print(line)
            else:
                stamp.parent.mkdir(exist_ok=True)
                stamp.touch()
    scope = f"changed since {args.changed_since}" if changed is not None else "in the build"
    print(f"clang-tidy: {len(todo)} files linted, {cached} unchanged since they passed ({scope}), "
          f"{problems} with findings")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
