#!/usr/bin/env python3
"""Draws the pictures of the publish windows for the English library.

Pure Python. Run from the repository root:
    python3 tools/draw-publish-window-pictures.py
It writes runtime/language/English/pictures/publish-*.png (the files are
committed, so the build never runs this script): the progress dialog's nine
animation frames of 48 x 48 (a globe with a spark going round it, one
position a frame) and three bitmap buttons of 24 x 24 in their four states:
options, pop-up window settings and publish. It draws with the Canvas and
the button faces of tools/draw-language-pictures.py.
"""

import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


lang = _load("language_pictures", "draw-language-pictures.py")
NAVY, BLUE, GREEN, ORANGE, WHITE = lang.NAVY, lang.BLUE, lang.GREEN, lang.ORANGE, lang.WHITE
FRAME_SIZE = 48
BUTTON_SIZE = 24


def frame(index):
    """The globe with the spark at position `index` of nine."""
    c = lang.Canvas(FRAME_SIZE, FRAME_SIZE, lang.FACE + (255,))
    centre = FRAME_SIZE // 2
    c.disc(centre, centre, 14, BLUE)
    c.ellipse_ring(centre, centre, 6, 14, WHITE)
    c.line(centre - 14, centre, centre + 14, centre, WHITE)
    c.ring(centre, centre, 14, NAVY)
    angle = 2 * math.pi * index / 9 - math.pi / 2
    x = centre + 19 * math.cos(angle)
    y = centre + 19 * math.sin(angle)
    c.disc(x, y, 3.5, ORANGE)
    return c


def glyph_option(g):
    """A slider: the picture quality."""
    g.line(4, 12, 20, 12, NAVY, 2)
    g.rect(13, 7, 16, 17, GREEN)
    g.frame(13, 7, 16, 17, NAVY)


def glyph_set_window(g):
    """A small window with its title bar."""
    g.rect(4, 5, 20, 19, WHITE)
    g.rect(4, 5, 20, 8, BLUE)
    g.frame(4, 5, 20, 19, NAVY)


def glyph_publish(g):
    """A page with an arrow going out."""
    g.rect(4, 4, 14, 20, WHITE)
    g.frame(4, 4, 14, 20, NAVY)
    g.polygon([(11, 10), (17, 10), (17, 7), (22, 12), (17, 17), (17, 14), (11, 14)], GREEN)


BUTTONS = [("option", glyph_option), ("set-window", glyph_set_window), ("publish", glyph_publish)]


def main():
    os.makedirs(lang.OUT, exist_ok=True)
    for index in range(9):
        lang.write("publish-progress-%d.png" % index, frame(index), False)
    for stem, glyph in BUTTONS:
        for letter, state in lang.STATES:
            lang.write("publish-%s-%s.png" % (stem, state), lang.button(glyph, BUTTON_SIZE, state), False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
