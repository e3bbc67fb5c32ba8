#!/usr/bin/env python3
"""Draws the panorama viewer's navigation strip for the English library.

Pure Python (zlib only), with the canvas and the raised buttons of
draw-language-pictures.py. Run from the repository root:
    python3 tools/draw-viewer-pictures.py
It writes runtime/language/English/pictures/viewer-strip.png: 192 x 24
pixels, eight buttons of 24 x 24 from the left: pan left, pan right, tilt
up, tilt down, stop, reset view, zoom in, zoom out. The picture is
committed, so the build never runs this script.
"""

import importlib.util
import os
import sys

_spec = importlib.util.spec_from_file_location(
    "language_pictures", os.path.join(os.path.dirname(os.path.abspath(__file__)), "draw-language-pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)

SIZE = 24
GLYPH = pictures.NAVY


def arrow(direction):
    def draw(g):
        c = SIZE // 2
        shapes = {
            "left": [(c - 6, c), (c + 4, c - 6), (c + 4, c + 6)],
            "right": [(c + 6, c), (c - 4, c - 6), (c - 4, c + 6)],
            "up": [(c, c - 6), (c - 6, c + 4), (c + 6, c + 4)],
            "down": [(c, c + 6), (c - 6, c - 4), (c + 6, c - 4)],
        }
        g.polygon(shapes[direction], GLYPH)
    return draw


def stop(g):
    g.rect(7, 7, 17, 17, GLYPH)


def reset(g):
    """A circular arrow back to the start: a ring open at the top right."""
    g.ring(12, 12, 7, GLYPH, 2.2)
    g.rect(13, 3, 20, 12, (0, 0, 0, 0))
    g.polygon([(12, 2), (17, 5), (12, 9)], GLYPH)


def zoom(plus):
    def draw(g):
        g.ring(11, 11, 7, GLYPH, 1.8)
        g.rect(8, 10, 14, 12, GLYPH)
        if plus:
            g.rect(10, 8, 12, 14, GLYPH)
        g.polygon([(15, 16), (17, 14), (21, 18), (19, 20)], GLYPH)
    return draw


GLYPHS = [arrow("left"), arrow("right"), arrow("up"), arrow("down"), stop, reset, zoom(True), zoom(False)]


def strip():
    c = pictures.Canvas(SIZE * len(GLYPHS), SIZE, pictures.FACE)
    for n, glyph in enumerate(GLYPHS):
        c.blit(pictures.button(glyph, SIZE, "up"), n * SIZE, 0)
    return c


def main():
    os.makedirs(pictures.OUT, exist_ok=True)
    pictures.write("viewer-strip.png", strip(), False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
