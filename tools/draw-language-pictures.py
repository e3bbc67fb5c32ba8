#!/usr/bin/env python3
"""Draws the pictures of the English language library as PNG files.

Pure Python (zlib only). Run from the repository root:
    python3 tools/draw-language-pictures.py
It rewrites runtime/language/English/pictures/; the files are committed, so
the build never runs this script. Every picture uses one palette and a flat,
pixel-exact style: toolbar strips on magenta (the toolbars' transparent
colour), bitmap buttons as raised faces in four states (up, down, focused,
disabled), icons with an alpha channel.
"""

import math
import os
import struct
import sys
import zlib

OUT = os.path.join("runtime", "language", "English", "pictures")

MAGENTA = (255, 0, 255)
NAVY = (45, 91, 141)          # the caption labels' colour
BLUE = (70, 130, 200)
SKY = (150, 200, 240)
PALE = (215, 232, 250)
GREEN = (90, 160, 80)
DARKGREEN = (60, 115, 55)
ORANGE = (240, 150, 40)
RED = (210, 60, 50)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
FACE = (212, 208, 200)        # button face
LIGHT = (255, 255, 255)
SHADOW = (128, 128, 128)
DARK = (64, 64, 64)
PAPER = (250, 245, 225)


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        fill = fill if len(fill) == 4 else fill + (255,)
        self.pixels = [list(fill) for _ in range(width * height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = list(colour if len(colour) == 4 else colour + (255,))

    def get(self, x, y):
        return tuple(self.pixels[y * self.width + x])

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the pixels x0..x1-1, y0..y1-1."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.set(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.line(x0, y0, x1 - 1, y0, colour)
        self.line(x0, y1 - 1, x1 - 1, y1 - 1, colour)
        self.line(x0, y0, x0, y1 - 1, colour)
        self.line(x1 - 1, y0, x1 - 1, y1 - 1, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            for ox in range(width):
                for oy in range(width):
                    self.set(x0 + ox - width // 2, y0 + oy - width // 2, colour)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, colour):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, colour)

    def ring(self, cx, cy, r, colour, thickness=1.0):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - thickness <= d <= r:
                    self.set(x, y, colour)

    def ellipse_ring(self, cx, cy, rx, ry, colour):
        steps = int(8 * max(rx, ry)) + 8
        for i in range(steps):
            a = 2 * math.pi * i / steps
            self.set(int(round(cx + rx * math.cos(a) - 0.5)), int(round(cy + ry * math.sin(a) - 0.5)), colour)

    def polygon(self, points, colour):
        """Fills a polygon by its pixel centres (even-odd rule)."""
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for xa, xb in zip(xs[::2], xs[1::2]):
                for x in range(int(math.ceil(xa - 0.5)), int(math.floor(xb - 0.5)) + 1):
                    self.set(x, y, colour)

    def blit(self, other, ox, oy):
        for y in range(other.height):
            for x in range(other.width):
                c = other.get(x, y)
                if c[3] > 0:
                    self.set(ox + x, oy + y, c)

    def map(self, fn):
        for i, c in enumerate(self.pixels):
            self.pixels[i] = list(fn(tuple(c)))

    def png(self, alpha):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                c = self.pixels[y * self.width + x]
                rows.extend(c if alpha else c[:3])
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6 if alpha else 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


# A 5 x 7 pixel font for the few words drawn into pictures.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    " ": ["00000"] * 7,
}


def text(canvas, x, y, word, colour, scale=1):
    for ch in word:
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    canvas.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour)
        x += 6 * scale


def mountains(c, x0, y0, x1, y1):
    """Sky over green hills inside the box."""
    for y in range(y0, y1):
        t = (y - y0) / max(1, y1 - y0 - 1)
        c.rect(x0, y, x1, y + 1, tuple(int(SKY[i] * (1 - t) + PALE[i] * t) for i in range(3)))
    w, h = x1 - x0, y1 - y0
    c.polygon([(x0, y1), (x0, y0 + h * 0.65), (x0 + w * 0.3, y0 + h * 0.35), (x0 + w * 0.55, y0 + h * 0.6),
               (x0 + w * 0.75, y0 + h * 0.4), (x1, y0 + h * 0.62), (x1, y1)], GREEN)
    c.polygon([(x0, y1), (x0, y0 + h * 0.85), (x0 + w * 0.45, y0 + h * 0.75), (x1, y0 + h * 0.88), (x1, y1)], DARKGREEN)


# ---- Toolbar of the work pages: 8 pictures of 32 x 32 ----------------------

def page_skin(c):
    c.rect(3, 5, 29, 27, WHITE)
    c.frame(3, 5, 29, 27, NAVY)
    c.rect(3, 5, 29, 10, NAVY)
    c.rect(24, 6, 28, 9, RED)
    mountains(c, 6, 12, 21, 24)
    c.frame(6, 12, 21, 24, NAVY)
    for y in (13, 17, 21):
        c.rect(23, y, 27, y + 3, ORANGE)


def page_scene_list(c):
    for i, y in enumerate((4, 13, 22)):
        mountains(c, 3, y, 12, y + 7)
        c.frame(3, y, 12, y + 7, NAVY)
        c.rect(15, y + 2, 29 - 3 * i, y + 5, BLUE)


def page_scene_view(c):
    mountains(c, 2, 8, 30, 24)
    c.frame(2, 8, 30, 24, NAVY)
    c.disc(24, 12, 2.5, ORANGE)
    c.line(12, 27, 16, 24, NAVY)
    c.line(20, 27, 16, 24, NAVY)


def page_hotspots(c):
    mountains(c, 2, 6, 30, 26)
    c.frame(2, 6, 30, 26, NAVY)
    c.disc(16, 16, 7, RED)
    c.disc(16, 16, 5, WHITE)
    c.disc(16, 16, 3, RED)


def page_tour_path(c):
    points = [(5, 25), (11, 13), (20, 20), (27, 7)]
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        c.line(xa, ya, xb, yb, BLUE, 2)
    for x, y in points[:-1]:
        c.disc(x, y, 3, ORANGE)
        c.ring(x, y, 3, NAVY, 1.2)
    c.polygon([(27, 4), (30, 11), (23, 9)], NAVY)


def page_map(c):
    c.polygon([(3, 8), (11, 5), (11, 25), (3, 28)], PAPER)
    c.polygon([(11, 5), (20, 8), (20, 28), (11, 25)], (235, 225, 190))
    c.polygon([(20, 8), (29, 5), (29, 25), (20, 28)], PAPER)
    c.line(3, 8, 11, 5, NAVY); c.line(11, 5, 20, 8, NAVY); c.line(20, 8, 29, 5, NAVY)
    c.line(3, 28, 11, 25, NAVY); c.line(11, 25, 20, 28, NAVY); c.line(20, 28, 29, 25, NAVY)
    c.line(3, 8, 3, 28, NAVY); c.line(29, 5, 29, 25, NAVY)
    c.line(6, 20, 14, 14, GREEN); c.line(14, 14, 24, 18, GREEN)
    c.disc(17, 11, 3.5, RED)
    c.polygon([(14, 12), (20, 12), (17, 18)], RED)
    c.disc(17, 11, 1.3, WHITE)


def page_preview(c):
    mountains(c, 2, 4, 24, 20)
    c.frame(2, 4, 24, 20, NAVY)
    c.disc(17, 17, 7, (235, 245, 255))
    c.ring(17, 17, 7, NAVY, 2)
    c.line(22, 22, 28, 28, NAVY, 3)


def page_publish(c):
    c.disc(14, 17, 10, SKY)
    c.ellipse_ring(14, 17, 4.5, 10, NAVY)
    c.line(4, 17, 24, 17, NAVY)
    c.line(6, 11, 22, 11, NAVY)
    c.line(6, 23, 22, 23, NAVY)
    c.ring(14, 17, 10, NAVY, 1.3)
    c.polygon([(25, 2), (31, 9), (27, 9), (27, 16), (23, 16), (23, 9), (19, 9)], ORANGE)


PAGES = [page_skin, page_scene_list, page_scene_view, page_hotspots, page_tour_path, page_map, page_preview, page_publish]


def toolbar_strip(variant):
    strip = Canvas(32 * len(PAGES), 32, MAGENTA)
    for i, draw in enumerate(PAGES):
        cell = Canvas(32, 32)
        draw(cell)
        if variant == "disabled":
            cell.map(lambda c: (c if c[3] == 0 else grey_of(c)))
        elif variant == "hot":
            cell.map(lambda c: (c if c[3] == 0 else brighter(c)))
        strip.blit(cell, 32 * i, 0)
    return strip


def grey_of(c):
    lum = int(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
    g = 150 + lum * 90 // 255
    return (g, g, g, 255)


def brighter(c):
    return tuple(min(255, int(v * 1.1 + 12)) for v in c[:3]) + (255,)


# ---- Bitmap buttons: four states of one glyph ------------------------------

def button(glyph, size, state):
    c = Canvas(size, size, FACE)
    pressed = state == "down"
    c.line(0, 0, size - 1, 0, SHADOW if pressed else LIGHT)
    c.line(0, 0, 0, size - 1, SHADOW if pressed else LIGHT)
    c.line(0, size - 1, size - 1, size - 1, LIGHT if pressed else DARK)
    c.line(size - 1, 0, size - 1, size - 1, LIGHT if pressed else DARK)
    if not pressed:
        c.line(1, size - 2, size - 2, size - 2, SHADOW)
        c.line(size - 2, 1, size - 2, size - 2, SHADOW)
    g = Canvas(size, size)
    glyph(g)
    if state == "disabled":
        g.map(lambda p: p if p[3] == 0 else (GREY + (255,)))
        shadow = Canvas(size, size)
        shadow.blit(g, 1, 1)
        shadow.map(lambda p: p if p[3] == 0 else (LIGHT + (255,)))
        c.blit(shadow, 0, 0)
    c.blit(g, 1 if pressed else 0, 1 if pressed else 0)
    if state == "focused":
        for i in range(3, size - 3, 2):
            c.set(i, 3, BLACK); c.set(i, size - 4, BLACK)
            c.set(3, i, BLACK); c.set(size - 4, i, BLACK)
    return c


def glyph_sort_kind(g):
    for y, colour in ((5, BLUE), (10, GREEN), (15, ORANGE)):
        g.rect(5, y, 9, y + 3, colour)
        g.rect(11, y + 1, 17, y + 2, NAVY)


def glyph_sort_alpha(g):
    text(g, 4, 3, "A", NAVY)
    text(g, 4, 12, "Z", NAVY)
    g.line(14, 4, 14, 16, NAVY)
    g.polygon([(11, 14), (18, 14), (14.5, 18.5)], NAVY)


def glyph_open_file(g):
    g.polygon([(3, 7), (8, 7), (10, 9), (18, 9), (18, 17), (3, 17)], ORANGE)
    g.polygon([(5, 11), (20, 11), (18, 17), (3, 17)], (250, 200, 90))
    g.line(3, 7, 8, 7, NAVY); g.line(3, 7, 3, 17, NAVY); g.line(3, 17, 18, 17, NAVY)


STATES = [("U", "up"), ("D", "down"), ("F", "focused"), ("X", "disabled")]


# ---- Icons -------------------------------------------------------------------

def app_icon(size):
    s = size / 32
    c = Canvas(size, size)
    c.disc(16 * s, 16 * s, 15 * s, NAVY)
    c.disc(16 * s, 16 * s, 13 * s, SKY)
    inner = Canvas(size, size)
    mountains(inner, 0, int(9 * s), size, int(25 * s))
    for y in range(size):
        for x in range(size):
            if (x + 0.5 - 16 * s) ** 2 + (y + 0.5 - 16 * s) ** 2 <= (13 * s) ** 2 and y >= int(9 * s):
                c.set(x, y, inner.get(x, y))
    c.disc(21 * s, 8.5 * s, 2.6 * s, ORANGE)
    c.ring(16 * s, 16 * s, 15 * s, NAVY, max(1.0, 1.5 * s))
    return c


def kind_icon(kind):
    c = Canvas(20, 20)
    if kind == "sphere":
        c.disc(10, 10, 8.5, SKY)
        c.ellipse_ring(10, 10, 3.5, 8, NAVY)
        c.line(2, 10, 17, 10, NAVY)
        c.ring(10, 10, 8.5, NAVY, 1.2)
    elif kind == "cylinder":
        c.rect(3, 5, 17, 16, SKY)
        c.polygon([(3, 12), (8, 8), (12, 11), (17, 8), (17, 16), (3, 16)], GREEN)
        c.ellipse_ring(10, 5, 7, 2, NAVY)
        c.ellipse_ring(10, 15.5, 7, 2, NAVY)
        c.line(3, 5, 3, 15, NAVY)
        c.line(16, 5, 16, 15, NAVY)
    else:
        mountains(c, 2, 4, 18, 16)
        c.frame(2, 4, 18, 16, NAVY)
    return c


def splash():
    """The splash and about picture; the program writes its version text at
    (379, 12) in black, so the top stays light."""
    w, h = 520, 300
    c = Canvas(w, h, WHITE)
    for y in range(h):
        t = y / (h - 1)
        c.rect(0, y, w, y + 1, tuple(int(PALE[i] * (1 - t) + SKY[i] * t) for i in range(3)))
    c.polygon([(0, h), (0, 210), (90, 150), (170, 200), (260, 130), (350, 190), (430, 160), (w, 205), (w, h)], GREEN)
    c.polygon([(0, h), (0, 250), (150, 225), (300, 245), (w, 230), (w, h)], DARKGREEN)
    c.disc(420, 95, 22, ORANGE)
    text(c, 40, 60, "QUILLMARCH", NAVY, 5)
    c.rect(40, 105, 340, 108, ORANGE)
    return c


def write(name, canvas, alpha):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(canvas.png(alpha))


def surface_cursor(angles):
    """A 32 x 32 cursor of the design surface: black double-headed arrows with
    a white outline through the centre (16, 16), one per angle in degrees
    (0 horizontal, 90 vertical, 45 rising, 135 falling), on transparency."""
    c = Canvas(32, 32)
    def arrow_points(angle, scale):
        a = math.radians(angle)
        ux, uy = math.cos(a), -math.sin(a)     # along the arrow, y down
        vx, vy = -uy, ux                       # across it
        def at(along, across):
            return (16 + along * ux + across * vx, 16 + along * uy + across * vy)
        shaft, head, half, body = 12.5 * scale, 7.0 * scale, 5.0 * scale, 1.0 * scale + 0.5
        return [at(shaft, 0), at(shaft - head, half), at(shaft - head, body), at(-shaft + head, body),
                at(-shaft + head, half), at(-shaft, 0), at(-shaft + head, -half), at(-shaft + head, -body),
                at(shaft - head, -body), at(shaft - head, -half)]
    for colour, scale in ((WHITE, 1.25), (BLACK, 1.0)):
        for angle in angles:
            c.polygon(arrow_points(angle, scale), colour)
    return c


def surface_cursors():
    """The cursors over a drawable's body (276) and its grips (277-280)."""
    for name, angles in (("move", (0, 90)), ("size-nesw", (45,)), ("size-we", (0,)), ("size-ns", (90,)),
                         ("size-nwse", (135,))):
        write("cursor-surface-%s.png" % name, surface_cursor(angles), True)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("toolbar-pages.png", toolbar_strip("normal"), False)
    write("toolbar-pages-disabled.png", toolbar_strip("disabled"), False)
    write("toolbar-pages-hot.png", toolbar_strip("hot"), False)
    for stem, glyph in (("sort-kind", glyph_sort_kind), ("sort-alpha", glyph_sort_alpha), ("open-file", glyph_open_file)):
        for letter, state in STATES:
            write("%s-%s.png" % (stem, state), button(glyph, 22, state), False)
    write("app-16.png", app_icon(16), True)
    write("app-32.png", app_icon(32), True)
    for kind in ("sphere", "cylinder", "flat"):
        write("kind-%s.png" % kind, kind_icon(kind), True)
    write("splash.png", splash(), False)
    surface_cursors()
    return 0


if __name__ == "__main__":
    sys.exit(main())
