#!/usr/bin/env python3
"""Fails on a resource lookup whose id is a numeric literal.

Every id the code asks the language library for is a named constant of an id
header (src/**/*Ids.h), so that the table of tools/resource-id-table.py, and
the test that checks the English library against it, sees every resource the
code uses. This check reads the C++ files under src/ and tools/ and names
each call of a lookup function below whose id argument is a number other
than 0 (0 stands for "none" where a function allows it), or an expression
that starts with one ("62461 + kind").

Lookup functions and the positions of their id arguments (0-based; -1 is the
last argument; "n args" limits a name that other classes also use to that
count of arguments):
    LoadResString, LoadUiString, PlaceholderText, NumberedName   0
    FindString, GetString, FindDialog, GetDialog, FindMenu,
    GetMenu, FindToolbar, GetToolbar (1 arg)                     0
    FindPicture, GetPicture, FindData, GetData (2 args)          1
    FindDialogTemplate, GetDialogTemplate, FindMenuTemplate,
    GetMenuTemplate, FindToolbarTemplate, GetToolbarTemplate     0
    FindPictureResource                                          1
    CCursor::Load, CUiBitmap::Load, LoadIcon                     0
    LoadFrame, LoadToolBar, LoadMenu, CDialog                    0
    AddTool (2 args), SetCursor (1 arg)                          1, 0
    LoadBitmaps                                                  every argument
    LoadFromResource 0; LoadByName 1; DrawArrow 1
    ShowMessageBox, ShowErrorMessage                             0, 1
    TaskModalMessageBoxIds                                       1, 2
    CPropertyItem, CPropertyCategoryItem, CPropertyValueItem,
    SetDescription                                               0
    MakeCategoryRow, MakeNumberRow, MakeTextRow, MakeChoiceRow,
    MakeColorRow, MakeFontRow, MakeDialogRow                     0, -1

Usage: check-resource-lookups.py [ROOT]      (ROOT defaults to the repository root)
       check-resource-lookups.py --list      (prints the lookup function names)
Prints file:line: and the call for each finding and exits 1 when there is one.
"""

import re
import sys
from pathlib import Path

EVERY = "every"

# name -> (argument count or None for any, id positions)
LOOKUPS = {
    "LoadResString": (None, (0,)),
    "LoadUiString": (None, (0,)),
    "PlaceholderText": (None, (0,)),
    "NumberedName": (None, (0,)),
    "FindString": (1, (0,)),
    "GetString": (1, (0,)),
    "FindDialog": (1, (0,)),
    "GetDialog": (1, (0,)),
    "FindMenu": (1, (0,)),
    "GetMenu": (1, (0,)),
    "FindToolbar": (1, (0,)),
    "GetToolbar": (1, (0,)),
    "FindPicture": (2, (1,)),
    "GetPicture": (2, (1,)),
    "FindData": (2, (1,)),
    "GetData": (2, (1,)),
    "FindDialogTemplate": (None, (0,)),
    "GetDialogTemplate": (None, (0,)),
    "FindMenuTemplate": (None, (0,)),
    "GetMenuTemplate": (None, (0,)),
    "FindToolbarTemplate": (None, (0,)),
    "GetToolbarTemplate": (None, (0,)),
    "FindPictureResource": (None, (1,)),
    "CCursor::Load": (None, (0,)),
    "CUiBitmap::Load": (None, (0,)),
    "LoadIcon": (None, (0,)),
    "LoadFrame": (None, (0,)),
    "LoadToolBar": (None, (0,)),
    "LoadMenu": (None, (0,)),
    "CDialog": (None, (0,)),
    "AddTool": (2, (1,)),
    "SetCursor": (1, (0,)),
    "LoadBitmaps": (None, EVERY),
    "LoadFromResource": (None, (0,)),
    "LoadByName": (None, (1,)),
    "DrawArrow": (None, (1,)),
    "ShowMessageBox": (None, (0, 1)),
    "ShowErrorMessage": (None, (0, 1)),
    "TaskModalMessageBoxIds": (None, (1, 2)),
    "CPropertyItem": (None, (0,)),
    "CPropertyCategoryItem": (None, (0,)),
    "CPropertyValueItem": (None, (0,)),
    "SetDescription": (None, (0,)),
    "MakeCategoryRow": (None, (0, -1)),
    "MakeNumberRow": (None, (0, -1)),
    "MakeTextRow": (None, (0, -1)),
    "MakeChoiceRow": (None, (0, -1)),
    "MakeColorRow": (None, (0, -1)),
    "MakeFontRow": (None, (0, -1)),
    "MakeDialogRow": (None, (0, -1)),
}

SOURCE_SUFFIXES = {".h", ".cpp", ".inl", ".inc"}
FOLDERS = ("src", "tools")
CALL = re.compile(r"\b(?:(\w+)::)?(\w+)\s*>?\s*\(")
LITERAL = re.compile(r"^\(*\s*(0[xX][0-9a-fA-F]+|\d+)[uUlL]*\s*\)*(?:\s*[-+*]|$)")


def blank_comments_and_strings(text):
    """The text with comments, string and character literals replaced by blanks
    (line breaks kept, so that line numbers stay), strings by "" so that
    arguments keep their shape."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def split_arguments(text, start):
    """The top-level arguments of the call whose '(' is at start, and the
    index after its ')'; None when the parentheses do not close."""
    depth, args, current, i = 0, [], [], start + 1
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append("".join(current).strip())
                return ([] if args == [""] else args), i + 1
            depth -= 1
        elif c == "," and depth == 0:
            args.append("".join(current).strip())
            current = []
            i += 1
            continue
        current.append(c)
        i += 1
    return None, len(text)


def is_numeric_id(argument):
    match = LITERAL.match(argument)
    return bool(match) and int(match.group(1), 0) != 0


def check_text(text, shown):
    code = blank_comments_and_strings(text)
    findings = []
    for match in CALL.finditer(code):
        qualifier, name = match.groups()
        key = name if name in LOOKUPS else None
        if qualifier and "%s::%s" % (qualifier, name) in LOOKUPS:
            key = "%s::%s" % (qualifier, name)
        if key is None:
            continue
        args, end = split_arguments(code, match.end() - 1)
        if args is None:
            continue
        count, positions = LOOKUPS[key]
        if count is not None and len(args) != count:
            continue
        indexes = range(len(args)) if positions == EVERY else [p if p >= 0 else len(args) + p for p in positions]
        for index in indexes:
            if 0 <= index < len(args) and is_numeric_id(args[index]):
                line = code.count("\n", 0, match.start()) + 1
                call = " ".join(text[match.start():end].split())
                findings.append("%s:%d: resource id %s as a number; name it with a constant of an id header: %s"
                                % (shown, line, args[index], call))
                break
    return findings


def check(root):
    root = Path(root)
    findings = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                text = path.read_text(encoding="utf-8", errors="replace")
                findings += check_text(text, path.relative_to(root).as_posix())
    return findings


def main(argv):
    if argv[:1] == ["--list"]:
        for name in sorted(LOOKUPS):
            print(name)
        return 0
    root = Path(argv[0]) if argv else Path(__file__).resolve().parent.parent
    findings = check(root)
    for finding in findings:
        print(finding, file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
