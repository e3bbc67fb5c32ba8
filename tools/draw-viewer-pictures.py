#!/usr/bin/env python3
"""Draws the panorama viewer's navigation strip for the English library.

Pure Python (zlib only). Run from the repository root:
    python3 tools/draw-viewer-pictures.py
It writes runtime/language/English/pictures/viewer-strip.png: 192 x 24
pixels, eight buttons of 24 x 24 from the left: pan left, pan right, tilt
up, tilt down, stop, reset view, zoom in, zoom out. The picture is
committed, so the build never runs this script.
"""

import os
import struct
import zlib

OUT = os.path.join("runtime", "language", "English", "pictures", "viewer-strip.png")

FACE = (212, 208, 200)
LIGHT = (255, 255, 255)
SHADOW = (128, 128, 128)
DARK = (64, 64, 64)
GLYPH = (30, 60, 110)

BUTTON = 24
COUNT = 8


class Canvas:
    def __init__(self, width, height, fill):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(y0, 0), min(y1, self.height)):
            for x in range(max(x0, 0), min(x1, self.width)):
                self.pixels[y][x] = colour

    def polygon(self, points, colour):
        """Fills the polygon by the even-odd rule at pixel centres."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            cy = y + 0.5
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= cy < y1) or (y1 <= cy < y0):
                    crossings.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[0::2], crossings[1::2]):
                for x in range(int(a + 0.5), int(b + 0.5)):
                    self.put(x, y, colour)

    def ring(self, cx, cy, r, width, colour, gap=None):
        """A ring; `gap` leaves out the pixels with x > cx and y < cy."""
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                if gap and dx > 0 and dy < 0:
                    continue
                if (r - width) ** 2 <= dx * dx + dy * dy <= r * r:
                    self.put(x, y, colour)

    def png(self):
        rows = bytearray()
        for row in self.pixels:
            rows.append(0)
            for r, g, b in row:
                rows += bytes((r, g, b))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def bevel(c, x0):
    """A raised button face over x0 .. x0 + 23."""
    x1 = x0 + BUTTON
    c.rect(x0, 0, x1, BUTTON, FACE)
    c.rect(x0, 0, x1 - 1, 1, LIGHT)
    c.rect(x0, 0, x0 + 1, BUTTON - 1, LIGHT)
    c.rect(x0, BUTTON - 1, x1, BUTTON, DARK)
    c.rect(x1 - 1, 0, x1, BUTTON, DARK)
    c.rect(x0 + 1, BUTTON - 2, x1 - 1, BUTTON - 1, SHADOW)
    c.rect(x1 - 2, 1, x1 - 1, BUTTON - 1, SHADOW)


def arrow(c, x0, direction):
    cx, cy = x0 + 12, 12
    shapes = {
        "left": [(cx - 6, cy), (cx + 4, cy - 6), (cx + 4, cy + 6)],
        "right": [(cx + 6, cy), (cx - 4, cy - 6), (cx - 4, cy + 6)],
        "up": [(cx, cy - 6), (cx - 6, cy + 4), (cx + 6, cy + 4)],
        "down": [(cx, cy + 6), (cx - 6, cy - 4), (cx + 6, cy - 4)],
    }
    c.polygon(shapes[direction], GLYPH)


def stop(c, x0):
    c.rect(x0 + 7, 7, x0 + 17, 17, GLYPH)


def reset(c, x0):
    """A circular arrow back to the start."""
    c.ring(x0 + 12, 12, 7, 2.2, GLYPH, gap=True)
    c.polygon([(x0 + 12, 2), (x0 + 17, 5), (x0 + 12, 9)], GLYPH)


def zoom(c, x0, plus):
    c.ring(x0 + 11, 11, 7, 1.8, GLYPH)
    c.rect(x0 + 8, 10, x0 + 14, 12, GLYPH)
    if plus:
        c.rect(x0 + 10, 8, x0 + 12, 14, GLYPH)
    c.polygon([(x0 + 15, 16), (x0 + 17, 14), (x0 + 21, 18), (x0 + 19, 20)], GLYPH)


def strip():
    c = Canvas(BUTTON * COUNT, BUTTON, FACE)
    for n in range(COUNT):
        bevel(c, n * BUTTON)
    arrow(c, 0 * BUTTON, "left")
    arrow(c, 1 * BUTTON, "right")
    arrow(c, 2 * BUTTON, "up")
    arrow(c, 3 * BUTTON, "down")
    stop(c, 4 * BUTTON)
    reset(c, 5 * BUTTON)
    zoom(c, 6 * BUTTON, True)
    zoom(c, 7 * BUTTON, False)
    return c


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(strip().png())
    print("wrote", OUT)


if __name__ == "__main__":
    main()
