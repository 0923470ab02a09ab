#!/usr/bin/env python3
"""Keeps the library order: a folder under src/ may include headers of the folders below it only.

The order, lowest first, is the one the libraries link in; a folder that includes one above it (or a
neighbour on its own level) would tie the two libraries into a cycle. Folders of the order that do not
exist are skipped; a folder under src/ that is not in the order is an error, so a new library has to
be given its place here.

Usage: check_includes.py [--root DIR] [--exceptions FILE]
Exit status: 0 when every include keeps the direction, 1 when one does not, 2 on bad arguments.
"""
import argparse
import pathlib
import re
import sys

# Lowest first. Folders on one level (objects, effects) may not include each other.
LEVELS = [["platform"], ["document"], ["report"], ["surface"], ["objects", "effects"], ["printing"],
          ["help"], ["app"]]
LEVEL_OF = {folder: rank for rank, folders in enumerate(LEVELS) for folder in folders}
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def read_exceptions(path):
    """Lines "src/folder/File.cpp -> folder/Header.h"; '#' starts a comment."""
    allowed = set()
    if path is None or not path.exists():
        return allowed
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = [part.strip() for part in line.split("->")]
        if len(parts) != 2 or not all(parts):
            print(f"{path}:{number}: expected 'file -> included header', got: {line}", file=sys.stderr)
            sys.exit(2)
        allowed.add((parts[0], parts[1]))
    return allowed


def included_folder(header, folders):
    """The src/ folder a quoted include names, or None for a same-folder or system header."""
    first = header.split("/", 1)[0]
    return first if "/" in header and first in folders else None


def check(root, allowed):
    src = root / "src"
    folders = sorted(path.name for path in src.iterdir() if path.is_dir())
    problems = [f"src/{folder}: not in the library order of {__file__}"
                for folder in folders if folder not in LEVEL_OF]
    used = set()
    for folder in folders:
        if folder not in LEVEL_OF:
            continue
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            name = path.relative_to(root).as_posix()
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                target = included_folder(match.group(1), folders) if match else None
                if target is None or target == folder or LEVEL_OF.get(target, -1) < LEVEL_OF[folder]:
                    continue
                if (name, match.group(1)) in allowed:
                    used.add((name, match.group(1)))
                    continue
                problems.append(f"{name}:{number}: includes {match.group(1)}, "
                                f"but {target}/ is not below {folder}/")
    return problems, allowed - used


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=here.parent)
    parser.add_argument("--exceptions", type=pathlib.Path, default=here / "include_exceptions.txt")
    args = parser.parse_args()
    if not (args.root / "src").is_dir():
        print(f"{args.root}: no src/ folder", file=sys.stderr)
        return 2
    problems, stale = check(args.root, read_exceptions(args.exceptions))
    for file, header in sorted(stale):
        print(f"note: exception no longer needed: {file} -> {header}")
    for problem in problems:
        print(problem)
    if problems:
        order = " -> ".join("/".join(folders) for folders in LEVELS)
        print(f"Include direction broken ({len(problems)}). Order, lowest first: {order}")
        return 1
    print("Include direction kept.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
