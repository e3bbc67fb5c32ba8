#!/usr/bin/env python3
"""Draws the built-in GIF pictures of the property inspector for the English library.

Pure Python. Run from the repository root:
    python3 tools/draw-inspector-pictures.py
It writes runtime/language/English/pictures/inspector-*.gif (the files are
committed, so the build never runs this script): the button of the grid's
dialog rows (156), a raised face of 20 x 20 with three dots. It draws with
the Canvas of tools/draw-language-pictures.py and writes GIF89a with the
writer of tools/draw-skin-pictures.py.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


skin = _load("skin_pictures", "draw-skin-pictures.py")
BLACK = skin.BLACK

OUT = os.path.join("runtime", "language", "English", "pictures")


def dialog_button(size=20):
    """The raised button beside a dialog row's value, with three dots."""
    c = skin.raised_face(size, size)
    y = size // 2 + 2
    for x in (size // 2 - 5, size // 2 - 1, size // 2 + 3):
        c.rect(x, y, x + 2, y + 2, BLACK)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "inspector-dialog-button.gif"), "wb") as f:
        f.write(skin.gif(dialog_button()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
