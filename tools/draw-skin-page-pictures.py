#!/usr/bin/env python3
"""Draws the pictures of the skin page's two tool bars as PNG strips.

Pure Python (zlib only). Run from the repository root after
tools/draw-language-pictures.py, whose glyphs it reuses:
    python3 tools/draw-skin-page-pictures.py
It writes runtime/language/English/pictures/skin-tools-elements.png (the
select tool and the eleven element kinds, bitmap 226) and
skin-tools-buttons.png (the select tool and the seventeen button kinds,
bitmap 227): 16 x 16 pictures side by side on magenta, the tool bars'
transparent colour. Each picture is the glyph of the tool's placing cursor,
reduced from its 20 x 20 box.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def load_language_pictures():
    spec = importlib.util.spec_from_file_location("language_pictures", os.path.join(HERE, "draw-language-pictures.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


L = load_language_pictures()

SIZE = 16
BOX = (12, 12, 32, 32)  # where the cursors' glyphs lie in their 32 x 32 picture

ELEMENTS = ["viewer", "map", "image-set", "list-box", "combo-box", "thumbnail-bar", "agent-info", "text-link-set",
            "scene-description", "status-bar", "label-set"]
BUTTONS = ["button-left", "button-right", "button-up", "button-down", "button-zoom-in", "button-zoom-out",
           "button-forward", "button-backward", "button-reset", "button-plain", "button-stop", "button-close",
           "button-mute", "button-help", "button-link", "button-play", "button-scene"]


def glyph_of(stem):
    for _, name, glyph in L.PLACE_CURSORS:
        if name == stem:
            return glyph
    raise KeyError(stem)


def select_glyph(c):
    """The arrow of the surface, set into the glyphs' box."""
    c.blit(L.arrow_cursor(), 18, 12)


def reduced(glyph):
    """The glyph's 20 x 20 box averaged down to 16 x 16 (with its alpha); a
    pixel less than half covered becomes magenta."""
    big = L.Canvas(32, 32)
    glyph(big)
    x0, y0, x1, y1 = BOX
    scale = (x1 - x0) / SIZE
    small = L.Canvas(SIZE, SIZE, L.MAGENTA)
    for y in range(SIZE):
        for x in range(SIZE):
            total = [0.0, 0.0, 0.0]
            cover = 0.0
            area = 0.0
            sy = y0 + y * scale
            while sy < y0 + (y + 1) * scale - 1e-9:
                ny = min(int(sy) + 1, y0 + (y + 1) * scale)
                sx = x0 + x * scale
                while sx < x0 + (x + 1) * scale - 1e-9:
                    nx = min(int(sx) + 1, x0 + (x + 1) * scale)
                    weight = (nx - sx) * (ny - sy)
                    r, g, b, a = big.get(int(sx), int(sy))
                    alpha = a / 255.0 * weight
                    total[0] += r * alpha
                    total[1] += g * alpha
                    total[2] += b * alpha
                    cover += alpha
                    area += weight
                    sx = nx
                sy = ny
            if cover >= area / 2:
                small.set(x, y, tuple(int(round(v / cover)) for v in total))
    return small


def strip(glyphs):
    picture = L.Canvas(SIZE * len(glyphs), SIZE, L.MAGENTA)
    for i, glyph in enumerate(glyphs):
        picture.blit(reduced(glyph), SIZE * i, 0)
    return picture


def main():
    os.makedirs(L.OUT, exist_ok=True)
    L.write("skin-tools-elements.png", strip([select_glyph] + [glyph_of(s) for s in ELEMENTS]), False)
    L.write("skin-tools-buttons.png", strip([select_glyph] + [glyph_of(s) for s in BUTTONS]), False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
