#!/usr/bin/env python3
"""Draws the bitmap buttons of the tour-path page for the English library.

Pure Python. Run from the repository root:
    python3 tools/draw-tour-path-pictures.py
It writes runtime/language/English/pictures/tour-path-*.png (the files are
committed, so the build never runs this script): seven buttons of 24 x 24 in
the four states of every bitmap button (up, down, focused, disabled): new
keyframe, delete keyframes, new path, delete path, default path, play path
and the time-scale menu. It draws with the Canvas and the button faces of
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
NAVY, BLUE, GREEN, RED, ORANGE, WHITE, BLACK = (lang.NAVY, lang.BLUE, lang.GREEN, lang.RED, lang.ORANGE,
                                                lang.WHITE, lang.BLACK)
SIZE = 24


def keyframe(g, x, y):
    """A keyframe box as the timeline draws it: outlined, a scene inside."""
    g.rect(x, y, x + 8, y + 8, WHITE)
    g.frame(x, y, x + 8, y + 8, NAVY)
    g.rect(x + 2, y + 5, x + 6, y + 6, GREEN)


def track(g, y):
    """A path row: a bar with the name's stroke."""
    g.rect(3, y, 16, y + 5, lang.FACE)
    g.frame(3, y, 16, y + 5, NAVY)
    g.line(5, y + 2, 12, y + 2, NAVY)


def plus(g, x, y):
    g.rect(x - 3, y - 1, x + 3, y + 1, GREEN)
    g.rect(x - 1, y - 3, x + 1, y + 3, GREEN)


def cross(g, x, y):
    g.line(x - 3, y - 3, x + 3, y + 3, RED, 2)
    g.line(x - 3, y + 3, x + 3, y - 3, RED, 2)


def glyph_new_frame(g):
    keyframe(g, 4, 8)
    plus(g, 17, 7)


def glyph_delete_frame(g):
    keyframe(g, 4, 8)
    cross(g, 17, 7)


def glyph_new_path(g):
    track(g, 5)
    track(g, 12)
    plus(g, 17, 17)


def glyph_delete_path(g):
    track(g, 5)
    track(g, 12)
    cross(g, 17, 17)


def glyph_default_path(g):
    track(g, 9)
    g.polygon([(17, 3), (19, 8), (22, 8), (19.5, 11), (20.5, 15), (17, 12.5), (13.5, 15), (14.5, 11),
               (12, 8), (15, 8)], ORANGE)


def glyph_play_path(g):
    g.polygon([(7, 5), (18, 12), (7, 19)], GREEN)
    g.line(7, 5, 18, 12, lang.DARKGREEN)
    g.line(7, 19, 18, 12, lang.DARKGREEN)
    g.line(7, 5, 7, 19, lang.DARKGREEN)


def glyph_time_scale(g):
    """A ruler with ticks and the time cursor's red box."""
    g.rect(3, 8, 20, 15, WHITE)
    g.frame(3, 8, 20, 15, NAVY)
    for x in range(5, 20, 3):
        g.line(x, 8, x, 10, NAVY)
    g.frame(11, 6, 14, 17, RED)


BUTTONS = [
    ("new-frame", glyph_new_frame),
    ("delete-frame", glyph_delete_frame),
    ("new-path", glyph_new_path),
    ("delete-path", glyph_delete_path),
    ("default-path", glyph_default_path),
    ("play-path", glyph_play_path),
    ("time-scale", glyph_time_scale),
]


def main():
    os.makedirs(lang.OUT, exist_ok=True)
    for stem, glyph in BUTTONS:
        for letter, state in lang.STATES:
            lang.write("tour-path-%s-%s.png" % (stem, state), lang.button(glyph, SIZE, state), False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
