#!/usr/bin/env python3
"""Draws the GIF pictures of the tour objects for the English library.

Pure Python; the canvas and the GIF writer are those of
tools/draw-publish-pictures.py. Run from the repository root:
    python3 tools/draw-tour-pictures.py
It rewrites runtime/language/English/pictures/tour-*.gif: the built-in
compass of the map (resource 385, 32 x 32, the size a new compass takes),
the default-path mark of a tour-path row (193, and 289 on a selected row)
and the mark of the automatic path (391, and 392 on a selected row); and
the hotspot picture of the tests, tests/data/tour/spot.gif. The files are
committed, so the build never runs this script.
"""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join("runtime", "language", "English", "pictures")
TEST_DATA = os.path.join("tests", "data", "tour")


def load_drawing_kit():
    location = importlib.util.spec_from_file_location("publish_pictures", os.path.join(HERE, "draw-publish-pictures.py"))
    module = importlib.util.module_from_spec(location)
    location.loader.exec_module(module)
    return module


kit = load_drawing_kit()
Canvas = kit.Canvas
TRANSPARENT = kit.TRANSPARENT
WHITE = kit.WHITE
BLACK = kit.BLACK
NAVY = kit.NAVY
BLUE = kit.BLUE
PALE = kit.PALE
RED = kit.RED
GREY = kit.GREY
LIGHTGREY = kit.LIGHTGREY
GREEN = kit.GREEN
GOLD = (240, 190, 40)


def compass():
    """A compass rose, north in red, on a pale disc."""
    c = Canvas(32, 32, TRANSPARENT)
    c.disc(16, 16, 15, PALE)
    c.ring(16, 16, 15, 2, NAVY)
    c.polygon([(16, 3), (19.5, 16), (12.5, 16)], RED)
    c.polygon([(16, 29), (19.5, 16), (12.5, 16)], GREY)
    c.polygon([(3, 16), (16, 13), (16, 19)], LIGHTGREY)
    c.polygon([(29, 16), (16, 13), (16, 19)], LIGHTGREY)
    c.disc(16, 16, 2, NAVY)
    return c


def star(points, cx, cy, outer, inner):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return corners


def default_path_mark(selected):
    """A star: the path the tour starts with."""
    c = Canvas(14, 14, TRANSPARENT)
    outline = WHITE if selected else BLACK
    c.polygon(star(5, 7, 7.5, 7, 3), outline)
    c.polygon(star(5, 7, 7.5, 5.5, 2.2), GOLD)
    return c


def automatic_path_mark(selected):
    """A slide with a play mark: the slide show made from the scene list."""
    c = Canvas(14, 14, TRANSPARENT)
    frame = WHITE if selected else NAVY
    c.rect(0, 2, 14, 12, frame)
    c.rect(1, 3, 13, 11, PALE)
    c.polygon([(4.5, 3.5), (4.5, 10.5), (10.5, 7)], GREEN)
    return c


def test_spot():
    """A 12 x 8 green block with a transparent top-left corner."""
    c = Canvas(12, 8, GREEN)
    c.rect(0, 0, 3, 2, TRANSPARENT)
    return c


def main():
    os.makedirs(PICTURES, exist_ok=True)
    kit.write_gif(os.path.join(PICTURES, "tour-compass.gif"), compass())
    kit.write_gif(os.path.join(PICTURES, "tour-default-path.gif"), default_path_mark(False))
    kit.write_gif(os.path.join(PICTURES, "tour-default-path-selected.gif"), default_path_mark(True))
    kit.write_gif(os.path.join(PICTURES, "tour-automatic-path.gif"), automatic_path_mark(False))
    kit.write_gif(os.path.join(PICTURES, "tour-automatic-path-selected.gif"), automatic_path_mark(True))
    os.makedirs(TEST_DATA, exist_ok=True)
    kit.write_gif(os.path.join(TEST_DATA, "spot.gif"), test_spot())


if __name__ == "__main__":
    main()
