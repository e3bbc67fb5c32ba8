#!/usr/bin/env python3
"""Draws the built-in GIF pictures of the skin elements for the English library.

Pure Python. Run from the repository root:
    python3 tools/draw-skin-pictures.py
It writes runtime/language/English/pictures/skin-*.gif (the files are
committed, so the build never runs this script): the combo box's drop button
(154), the thumbnail bar's sample thumbnail (241) and the four scroll-bar
arrows up (284), left (285), right (286) and down (287). It draws with the
Canvas of tools/draw-language-pictures.py and writes GIF89a itself.
"""

import importlib.util
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "draw-language-pictures.py"))
pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(pictures)
Canvas = pictures.Canvas
FACE, LIGHT, SHADOW, DARK, BLACK = pictures.FACE, pictures.LIGHT, pictures.SHADOW, pictures.DARK, pictures.BLACK
SKY, PALE, GREEN, DARKGREEN, ORANGE, WHITE = (pictures.SKY, pictures.PALE, pictures.GREEN, pictures.DARKGREEN,
                                              pictures.ORANGE, pictures.WHITE)

OUT = os.path.join("runtime", "language", "English", "pictures")


def gif(canvas):
    """The canvas as a GIF89a file: a palette of its colours (at most 256, the
    fully transparent pixels sharing one transparent entry) and LZW data that
    sends a clear code before the code width would grow, so that every code
    keeps the first width."""
    palette, indexes, transparent = [], [], None
    for pixel in canvas.pixels:
        if pixel[3] == 0:
            if transparent is None:
                transparent = len(palette)
                palette.append((0, 0, 0))
            indexes.append(transparent)
            continue
        colour = tuple(pixel[:3])
        if colour not in palette:
            palette.append(colour)
        indexes.append(palette.index(colour))
    if len(palette) > 256:
        raise ValueError("more than 256 colours")
    bits = max(2, (len(palette) - 1).bit_length())
    table = palette + [(0, 0, 0)] * ((1 << bits) - len(palette))

    clear, end = 1 << bits, (1 << bits) + 1
    width = bits + 1
    codes, run = [clear], 0
    for index in indexes:
        if run == (1 << bits) - 2:
            codes.append(clear)
            run = 0
        codes.append(index)
        run += 1
    codes.append(end)
    data, buffer, filled = bytearray(), 0, 0
    for code in codes:
        buffer |= code << filled
        filled += width
        while filled >= 8:
            data.append(buffer & 0xFF)
            buffer >>= 8
            filled -= 8
    if filled:
        data.append(buffer & 0xFF)

    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", canvas.width, canvas.height, 0x80 | (bits - 1), 0, 0)
    for colour in table:
        out += bytes(colour)
    if transparent is not None:
        out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 1, 0, transparent, 0)
    out += struct.pack("<BHHHHB", 0x2C, 0, 0, canvas.width, canvas.height, 0)
    out.append(bits)
    for start in range(0, len(data), 255):
        block = data[start:start + 255]
        out.append(len(block))
        out += block
    out += b"\x00\x3B"
    return bytes(out)


def raised_face(width, height):
    """A button face with the raised two-pixel bevel of scroll-bar buttons."""
    c = Canvas(width, height, FACE)
    c.line(0, 0, width - 1, 0, LIGHT)
    c.line(0, 0, 0, height - 1, LIGHT)
    c.line(0, height - 1, width - 1, height - 1, DARK)
    c.line(width - 1, 0, width - 1, height - 1, DARK)
    c.line(1, height - 2, width - 2, height - 2, SHADOW)
    c.line(width - 2, 1, width - 2, height - 2, SHADOW)
    return c


def arrow(direction, size=16):
    """A scroll-bar button with a black triangle pointing up, down, left or
    right."""
    c = raised_face(size, size)
    mid = size / 2 - 0.5
    tip, base, half = 4.5, 10.5, 4.0
    shapes = {
        "up": [(mid + 0.5, tip), (mid + 0.5 + half, base), (mid + 0.5 - half, base)],
        "down": [(mid + 0.5, base + 0.5), (mid + 0.5 + half, tip + 0.5), (mid + 0.5 - half, tip + 0.5)],
        "left": [(tip, mid + 0.5), (base, mid + 0.5 - half), (base, mid + 0.5 + half)],
        "right": [(base + 0.5, mid + 0.5), (tip + 0.5, mid + 0.5 - half), (tip + 0.5, mid + 0.5 + half)],
    }
    c.polygon(shapes[direction], BLACK)
    return c


def drop_button():
    """The combo box's drop button: a raised face of 16 x 16 with a down
    arrow."""
    return arrow("down")


def sample_thumbnail():
    """An 80 x 50 landscape: sky, sun, two hills and a lake."""
    c = Canvas(80, 50, SKY)
    for y in range(0, 22):
        shade = tuple(int(a + (b - a) * y / 22) for a, b in zip(SKY, PALE))
        c.rect(0, y, 80, y + 1, shade)
    c.disc(62, 12, 6, ORANGE)
    pictures.mountains(c, 0, 14, 80, 38)
    c.rect(0, 38, 80, 50, GREEN)
    c.polygon([(10, 50), (22, 41), (48, 41), (60, 50)], (70, 130, 200))
    c.line(0, 38, 79, 38, DARKGREEN)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "skin-combo-button.gif": drop_button(),
        "skin-sample-thumbnail.gif": sample_thumbnail(),
        "skin-arrow-up.gif": arrow("up"),
        "skin-arrow-left.gif": arrow("left"),
        "skin-arrow-right.gif": arrow("right"),
        "skin-arrow-down.gif": arrow("down"),
    }
    for name, canvas in files.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(gif(canvas))
    return 0


if __name__ == "__main__":
    sys.exit(main())
