#!/usr/bin/env python3
"""Draws the tool-bar strips of the map and hotspot pages for the English library.

Pure Python. Run from the repository root:
    python3 tools/draw-page-pictures.py
It writes runtime/language/English/pictures/toolbar-map*.png (bitmaps 215,
216 and 214: normal, under the pointer, disabled; ten pictures of 26 x 26)
and toolbar-hotspots*.png (230, 229 and 228; seven pictures), on magenta, the
tool bars' transparent colour. It draws with the Canvas and the palette of
tools/draw-language-pictures.py; the files are committed.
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
Canvas = lang.Canvas
NAVY, BLUE, RED, GREEN, ORANGE = lang.NAVY, lang.BLUE, lang.RED, lang.GREEN, lang.ORANGE
WHITE, BLACK, PAPER, DARKGREEN = lang.WHITE, lang.BLACK, lang.PAPER, lang.DARKGREEN

SIZE = 26
OUT = lang.OUT


def picture(c):
    """A framed landscape filling most of the cell."""
    lang.mountains(c, 3, 5, 23, 21)
    c.frame(3, 5, 23, 21, NAVY)


def folded_map(c):
    c.polygon([(3, 7), (9, 5), (9, 21), (3, 23)], PAPER)
    c.polygon([(9, 5), (16, 7), (16, 23), (9, 21)], (235, 225, 190))
    c.polygon([(16, 7), (23, 5), (23, 21), (16, 23)], PAPER)
    for (xa, ya), (xb, yb) in (((3, 7), (9, 5)), ((9, 5), (16, 7)), ((16, 7), (23, 5)), ((3, 23), (9, 21)),
                               ((9, 21), (16, 23)), ((16, 23), (23, 21)), ((3, 7), (3, 23)), ((23, 5), (23, 21))):
        c.line(xa, ya, xb, yb, NAVY)
    c.line(5, 17, 12, 12, GREEN)
    c.line(12, 12, 20, 15, GREEN)


def glyph_load(c):
    folded_map(c)
    c.polygon([(17, 12), (24, 12), (20.5, 8)], DARKGREEN)
    c.rect(19, 12, 22, 17, DARKGREEN)


def glyph_remove(c):
    folded_map(c)
    c.line(13, 11, 22, 20, RED, 2)
    c.line(22, 11, 13, 20, RED, 2)


def glyph_fit(c):
    picture(c)
    for x, y, dx, dy in ((1, 1, 1, 1), (24, 1, -1, 1), (1, 24, 1, -1), (24, 24, -1, -1)):
        c.line(x, y, x + 4 * dx, y + 4 * dy, NAVY, 2)


def glyph_actual(c):
    lang.mountains(c, 0, 3, 26, 23)
    c.frame(0, 3, 26, 23, NAVY)
    lang.text(c, 7, 9, "I", WHITE)
    lang.text(c, 13, 9, "I", WHITE)


def glyph_select(c):
    c.polygon([(7, 3), (7, 20), (11, 16), (14, 23), (17, 22), (14, 15), (19, 15)], BLACK)
    c.polygon([(8, 6), (8, 17), (11, 14), (14.5, 21), (15.5, 20.5), (12.5, 14), (16.5, 14)], WHITE)


def hotspot_mark(c, colour):
    c.disc(13, 13, 8, colour)
    c.disc(13, 13, 6, WHITE)
    c.disc(13, 13, 4, colour)


def glyph_image(c):
    picture(c)
    c.disc(17, 15, 5, RED)
    c.disc(17, 15, 3, WHITE)
    c.disc(17, 15, 1.5, RED)


def glyph_url(c):
    c.disc(13, 13, 10, lang.SKY)
    c.ring(13, 13, 10, BLUE, 1.3)
    c.ellipse_ring(13, 13, 4.5, 10, BLUE)
    c.line(3, 13, 23, 13, BLUE)
    c.line(5, 8, 21, 8, BLUE)
    c.line(5, 18, 21, 18, BLUE)


def glyph_sound(c):
    c.polygon([(3, 10), (8, 10), (14, 4), (14, 22), (8, 16), (3, 16)], NAVY)
    for r in (4, 7, 10):
        c.ring(14, 13, r, BLUE, 1.3)
    c.rect(10, 0, 14, 26, (0, 0, 0, 0))
    c.polygon([(3, 10), (8, 10), (14, 4), (14, 22), (8, 16), (3, 16)], NAVY)


def glyph_tour(c):
    points = [(4, 21), (9, 11), (16, 17), (22, 6)]
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        c.line(xa, ya, xb, yb, BLUE, 2)
    for x, y in points[:-1]:
        c.disc(x, y, 2.6, ORANGE)
        c.ring(x, y, 2.6, NAVY, 1.1)
    c.polygon([(22, 3), (25, 9), (19, 8)], NAVY)


def glyph_compass(c):
    c.disc(13, 13, 11, WHITE)
    c.ring(13, 13, 11, NAVY, 1.5)
    c.polygon([(13, 3), (16, 13), (10, 13)], RED)
    c.polygon([(13, 23), (16, 13), (10, 13)], NAVY)
    c.disc(13, 13, 1.5, WHITE)


MAP = [glyph_load, glyph_remove, glyph_fit, glyph_actual, glyph_select, glyph_image, glyph_url, glyph_sound,
       glyph_tour, glyph_compass]
HOTSPOTS = [glyph_fit, glyph_actual, glyph_select, glyph_image, glyph_url, glyph_sound, glyph_tour]


def strip(glyphs, variant):
    out = Canvas(SIZE * len(glyphs), SIZE, lang.MAGENTA)
    for i, draw in enumerate(glyphs):
        cell = Canvas(SIZE, SIZE)
        draw(cell)
        if variant == "disabled":
            cell.map(lambda p: p if p[3] == 0 else lang.grey_of(p))
        elif variant == "hot":
            cell.map(lambda p: p if p[3] == 0 else lang.brighter(p))
        out.blit(cell, SIZE * i, 0)
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, glyphs in (("toolbar-map", MAP), ("toolbar-hotspots", HOTSPOTS)):
        lang.write(name + ".png", strip(glyphs, "normal"), False)
        lang.write(name + "-hot.png", strip(glyphs, "hot"), False)
        lang.write(name + "-disabled.png", strip(glyphs, "disabled"), False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
