#!/usr/bin/env python3
"""Turns the id headers (src/**/*Ids.h) into the table of every resource the
code asks the language library for, one resource a line.

Each constant's prefix says which kind of lookup its id is for:
    IDS_    string
    IDD_    dialog template
    IDR_    menu and/or tool bar (one id may name both)
    IDB_    bitmap; a string value is the stem of a bitmap button's four
            bitmaps, the stem followed by U, D, F and X
    IDI_    icon
    IDCUR_  cursor
    IDG_    GIF picture
    IDX_    data; IDX_<NAME>_TYPE (a string) gives the data type of IDX_<NAME>
and two prefixes name no resource and are left out:
    ID_     command
    IDC_    control of a dialog template
A pair <NAME>_FIRST and <NAME>_LAST stands for every id from the first to the
last. Any other constant, a range without its other end, a string value where
an id is meant and a value that is not a number or an earlier constant are
refused: the script names the header and the line and fails.

Usage: resource-id-table.py [--root ROOT] --output TABLE HEADER...
The table is UTF-8 text, one line per resource: kind, id (or bitmap name),
constant and header:line, separated by tabs. Kinds: string, dialog,
menu-or-toolbar, bitmap, icon, cursor, gif, data:<TYPE>.
"""

import argparse
import os
import re
import sys

CONSTANT = re.compile(
    r"^\s*(?:static\s+|inline\s+)*constexpr\s+(?:const\s+)?(int|unsigned|long|char\s*const\s*\*|char\s*\*)\s*"
    r"([A-Za-z_]\w*)\s*=\s*([^;]+);")
KINDS = [
    ("IDCUR_", "cursor"),
    ("IDS_", "string"),
    ("IDD_", "dialog"),
    ("IDR_", "menu-or-toolbar"),
    ("IDB_", "bitmap"),
    ("IDI_", "icon"),
    ("IDG_", "gif"),
    ("IDX_", "data"),
]
NOT_RESOURCES = ("ID_", "IDC_")
BUTTON_STATES = "UDFX"


class TableError(Exception):
    pass


def kind_of(name):
    for prefix, kind in KINDS:
        if name.startswith(prefix):
            return kind
    return None


def read_constants(path, shown):
    """(name, type, value text, line number) of each constant of the header."""
    constants = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            code = line.split("//", 1)[0]
            if "constexpr" not in code:
                continue
            match = CONSTANT.match(code)
            if not match:
                raise TableError("%s:%d: a constant the table cannot read: %s" % (shown, number, line.strip()))
            kind, name, value = match.groups()
            constants.append((name, "string" if "char" in kind else "int", value.strip(), number))
    return constants


def value_of(text, values, where):
    """An integer literal, or a constant defined before, plus or minus a literal."""
    match = re.fullmatch(r"([A-Za-z_]\w*|0[xX][0-9a-fA-F]+|\d+)\s*(?:([+-])\s*(\d+))?", text)
    if not match:
        raise TableError("%s: the value %r is no number" % (where, text))
    base, sign, offset = match.groups()
    if base[0].isdigit():
        number = int(base, 0)
    elif base in values:
        number = values[base]
    else:
        raise TableError("%s: the value %r names no constant defined before it" % (where, text))
    if sign:
        number += int(offset) if sign == "+" else -int(offset)
    return number


def build_table(headers, root):
    rows = []
    for path in sorted(headers):
        shown = os.path.relpath(path, root) if root else path
        constants = read_constants(path, shown)
        values, strings, types = {}, {}, {}
        for name, kind, value, number in constants:
            where = "%s:%d" % (shown, number)
            if name.startswith(NOT_RESOURCES):
                if kind == "int":
                    values[name] = value_of(value, values, where)
                continue
            resource = kind_of(name)
            if resource is None:
                raise TableError("%s: %s has no prefix of a resource kind (%s) nor of a command or control (%s)"
                                 % (where, name, ", ".join(p for p, _ in KINDS), ", ".join(NOT_RESOURCES)))
            if kind == "string":
                text = re.fullmatch(r'"([^"\\]*)"', value)
                if not text:
                    raise TableError("%s: %s is not a plain string literal" % (where, name))
                if resource == "data" and name.endswith("_TYPE"):
                    types[name[:-len("_TYPE")]] = text.group(1)
                elif resource == "bitmap":
                    strings[name] = (text.group(1), where)
                else:
                    raise TableError("%s: %s is a string, but a %s is looked up by number" % (where, name, resource))
                continue
            values[name] = value_of(value, values, where)

        for name, (stem, where) in strings.items():
            for state in BUTTON_STATES:
                rows.append(("bitmap", stem + state, name, where))
        for name, kind, value, number in constants:
            where = "%s:%d" % (shown, number)
            resource = kind_of(name)
            if name.startswith(NOT_RESOURCES) or kind == "string" or resource is None:
                continue
            if resource == "data":
                if name not in types:
                    raise TableError("%s: %s has no %s_TYPE that gives its data type" % (where, name, name))
                resource = "data:" + types[name]
            if name.endswith("_LAST"):
                if name[:-len("_LAST")] + "_FIRST" not in values:
                    raise TableError("%s: %s has no %s_FIRST" % (where, name, name[:-len("_LAST")]))
                continue
            if name.endswith("_FIRST"):
                last_name = name[:-len("_FIRST")] + "_LAST"
                if last_name not in values:
                    raise TableError("%s: %s has no %s" % (where, name, last_name))
                first, last = values[name], values[last_name]
                if last < first:
                    raise TableError("%s: %s ends before it starts" % (where, name[:-len("_FIRST")]))
                for id in range(first, last + 1):
                    rows.append((resource, str(id), name[:-len("_FIRST")], where))
                continue
            rows.append((resource, str(values[name]), name, where))
    return rows


def main(argv):
    parser = argparse.ArgumentParser(description="The table of the resources the id headers name.")
    parser.add_argument("--root", help="the repository root; headers are shown relative to it")
    parser.add_argument("--output", required=True, help="the table to write")
    parser.add_argument("headers", nargs="+")
    args = parser.parse_args(argv)
    try:
        rows = build_table(args.headers, args.root)
    except TableError as error:
        print("resource-id-table: %s" % error, file=sys.stderr)
        return 1
    text = "".join("\t".join(row) + "\n" for row in rows)
    # Rewritten only when it changes, so that what depends on it is not rebuilt.
    if os.path.exists(args.output):
        with open(args.output, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
