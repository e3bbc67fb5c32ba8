#!/usr/bin/env python3
"""Checks the level map of the source tree.

Each folder src/<name>/ is one library, declared in its CMakeLists.txt by
qm_library(<name> LEVEL <n> [WX] DEPS ...). This check fails when
  - a quoted include in a library names a library that it may not use (itself
    and its DEPS, transitively, are allowed);
  - a library uses a library of its own level or above;
  - the README's level table differs from the CMake declarations (folder,
    level, uses);
  - product code (.h, .cpp, .inl, .inc) lies outside src/, tests/, bench/ and
    tools/.

Usage: check-layers.py [ROOT]   (ROOT defaults to the repository root)
"""

import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".cpp", ".inl", ".inc"}
CODE_FOLDERS = {"src", "tests", "bench", "tools"}
LIBRARY_CALL = re.compile(r"qm_library\(\s*(\w+)\s+LEVEL\s+(\d+)((?:\s+\w+)?)\s*(?:DEPS([^)]*))?\)", re.S)
EXECUTABLE_CALL = re.compile(r"add_executable\(\s*(\w+)")
LINK_CALL = re.compile(r"target_link_libraries\(\s*\w+\s+(?:PRIVATE|PUBLIC)\s+([^)]*)\)", re.S)
QUOTED_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
TABLE_ROW = re.compile(r"^\|\s*`src/([\w/]+?)/?`\s*\|\s*(\d+)\s*\|([^|]*)\|")


class Library:
    def __init__(self, name, level, deps):
        self.name = name
        self.level = level
        self.deps = deps  # names of the libraries it uses directly


def strip_comments(cmake_text):
    return re.sub(r"#[^\n]*", "", cmake_text)


def read_libraries(src):
    """The libraries declared under src/, by folder name."""
    libraries = {}
    errors = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        lists = folder / "CMakeLists.txt"
        if not lists.exists():
            errors.append(f"{folder}: a library folder without CMakeLists.txt")
            continue
        text = strip_comments(lists.read_text(encoding="utf-8"))
        call = LIBRARY_CALL.search(text)
        if call:
            name, level, deps = call.group(1), int(call.group(2)), call.group(4) or ""
            if name != folder.name:
                errors.append(f"{lists}: library qm_{name} lives in src/{folder.name}/; name it after its folder")
            used = [d[3:] for d in deps.split() if d.startswith("qm_")]
            libraries[folder.name] = Library(folder.name, level, used)
            continue
        executable = EXECUTABLE_CALL.search(text)
        links = LINK_CALL.search(text)
        if executable and links:
            used = [d[3:] for d in links.group(1).split() if d.startswith("qm_")]
            libraries[folder.name] = Library(folder.name, None, used)  # level follows from what it uses
            continue
        errors.append(f"{lists}: declares neither a qm_library nor an executable")
    for lib in libraries.values():
        for dep in lib.deps:
            if dep not in libraries:
                errors.append(f"src/{lib.name}: uses qm_{dep}, which is not a folder of src/")
    if errors:
        return libraries, errors
    for lib in libraries.values():
        if lib.level is None:
            lib.level = 1 + max((libraries[d].level or 0) for d in lib.deps) if lib.deps else 0
    return libraries, errors


def closure(libraries, name):
    seen = set()
    stack = [name]
    while stack:
        for dep in libraries[stack.pop()].deps:
            if dep not in seen:
                seen.add(dep)
                stack.append(dep)
    return seen


def check_levels(libraries):
    errors = []
    for lib in libraries.values():
        for dep in lib.deps:
            if libraries[dep].level >= lib.level:
                errors.append(
                    f"src/{lib.name} (level {lib.level}) must not use {dep} (level {libraries[dep].level})"
                )
    return errors


def check_includes(src, libraries):
    errors = []
    for name, lib in sorted(libraries.items()):
        allowed = closure(libraries, name) | {name}
        for path in sorted((src / name).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in QUOTED_INCLUDE.finditer(text):
                target = match.group(1)
                head = target.split("/", 1)[0]
                if "/" not in target or head not in libraries or head in allowed:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                errors.append(
                    f"{path.relative_to(src.parent)}:{line}: includes \"{target}\": "
                    f"{name} (level {lib.level}) may not use {head} (level {libraries[head].level})"
                )
    return errors


def check_readme(readme, libraries):
    if not readme.exists():
        return [f"{readme}: missing"]
    rows = {}
    for line in readme.read_text(encoding="utf-8").splitlines():
        match = TABLE_ROW.match(line)
        if match:
            uses = set(re.findall(r"`?([a-z]+)`?", match.group(3)))
            rows[match.group(1)] = (int(match.group(2)), uses - {"none"})
    errors = []
    for name, lib in sorted(libraries.items()):
        if name not in rows:
            errors.append(f"README.md: the level table has no row for src/{name}/")
            continue
        level, uses = rows[name]
        if level != lib.level:
            errors.append(f"README.md: src/{name}/ is level {level} in the table, {lib.level} in CMake")
        if uses != set(lib.deps):
            errors.append(
                f"README.md: src/{name}/ uses {', '.join(sorted(uses)) or 'nothing'} in the table, "
                f"{', '.join(sorted(lib.deps)) or 'nothing'} in CMake"
            )
    for name in sorted(set(rows) - set(libraries)):
        errors.append(f"README.md: the level table names src/{name}/, which is no library")
    return errors


def check_code_folders(root):
    errors = []
    for path in sorted(root.iterdir()):
        if path.name.startswith(".") or path.name == "build" or path.name in CODE_FOLDERS:
            continue
        if path.is_file() and path.suffix in SOURCE_SUFFIXES:
            errors.append(f"{path.name}: code outside src/, tests/, bench/ and tools/")
        elif path.is_dir() and any(p.suffix in SOURCE_SUFFIXES for p in path.rglob("*")):
            errors.append(f"{path.name}/: holds code outside src/, tests/, bench/ and tools/")
    return errors


def check(root):
    libraries, errors = read_libraries(root / "src")
    if errors:
        return errors
    return (
        check_levels(libraries)
        + check_includes(root / "src", libraries)
        + check_readme(root / "README.md", libraries)
        + check_code_folders(root)
    )


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent
    errors = check(root)
    for error in errors:
        print(f"check-layers: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
