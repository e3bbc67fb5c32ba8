#!/usr/bin/env python3
"""Draws the bitmap buttons of the scene list page for the English library.

Pure Python. Run from the repository root:
    python3 tools/draw-scene-pictures.py
It writes runtime/language/English/pictures/scene-{add,delete,up,down}-*.png
(the files are committed, so the build never runs this script): the four
states (up, down, focused, disabled) of the Add, Delete, Up and Down buttons,
22 x 22 pixels, drawn with the buttons and the Canvas of
tools/draw-language-pictures.py.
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


lang = _load("language_pictures", "draw-language-pictures.py")


def picture(g):
    """A small landscape picture in a frame, at the top left of the glyph."""
    lang.mountains(g, 3, 4, 15, 14)
    g.frame(3, 4, 15, 14, lang.NAVY)


def glyph_add(g):
    picture(g)
    g.rect(14, 10, 16, 19, lang.DARKGREEN)
    g.rect(11, 13, 19, 15, lang.DARKGREEN)


def glyph_delete(g):
    picture(g)
    g.line(12, 11, 18, 17, lang.RED, 2)
    g.line(18, 11, 12, 17, lang.RED, 2)


def glyph_up(g):
    g.polygon([(11, 4), (18, 11), (14, 11), (14, 18), (8, 18), (8, 11), (4, 11)], lang.BLUE)


def glyph_down(g):
    g.polygon([(11, 18), (18, 11), (14, 11), (14, 4), (8, 4), (8, 11), (4, 11)], lang.BLUE)


def main():
    os.makedirs(lang.OUT, exist_ok=True)
    for stem, glyph in (("add", glyph_add), ("delete", glyph_delete), ("up", glyph_up), ("down", glyph_down)):
        for _, state in lang.STATES:
            lang.write("scene-%s-%s.png" % (stem, state), lang.button(glyph, 22, state), False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
