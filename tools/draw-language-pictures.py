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


def glyph_picture(g):
    """A small landscape picture in a frame, at the top left of the glyph."""
    mountains(g, 3, 4, 15, 14)
    g.frame(3, 4, 15, 14, NAVY)


def glyph_add_scene(g):
    glyph_picture(g)
    g.rect(14, 10, 16, 19, DARKGREEN)
    g.rect(11, 13, 19, 15, DARKGREEN)


def glyph_delete_scene(g):
    glyph_picture(g)
    g.line(12, 11, 18, 17, RED, 2)
    g.line(18, 11, 12, 17, RED, 2)


def glyph_scene_up(g):
    g.polygon([(11, 4), (18, 11), (14, 11), (14, 18), (8, 18), (8, 11), (4, 11)], BLUE)


def glyph_scene_down(g):
    g.polygon([(11, 18), (18, 11), (14, 11), (14, 4), (8, 4), (8, 11), (4, 11)], BLUE)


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


# ---- Cursors of the design surfaces: placing an element or a hotspot -------
#
# A 32 x 32 cursor: a crosshair whose centre (7, 7) is the hot spot, and at
# the bottom right a small picture of what a click places.

PLACE_HOT_SPOT = (7, 7)


def crosshair(c):
    for colour, half in ((WHITE, 1), (BLACK, 0)):
        c.rect(7 - half, 0, 8 + half, 15, colour)
        c.rect(0, 7 - half, 15, 8 + half, colour)
    c.set(7, 7, WHITE)


def face(c, x0=13, y0=17, x1=31, y1=31):
    """A raised button face for the button kinds' glyphs."""
    c.rect(x0, y0, x1, y1, FACE)
    c.line(x0, y0, x1 - 1, y0, LIGHT); c.line(x0, y0, x0, y1 - 1, LIGHT)
    c.line(x0, y1 - 1, x1 - 1, y1 - 1, DARK); c.line(x1 - 1, y0, x1 - 1, y1 - 1, DARK)
    c.frame(x0 - 1, y0 - 1, x1 + 1, y1 + 1, BLACK)


def arrow_glyph(direction):
    def draw(c):
        face(c)
        cx, cy = 22, 24
        shapes = {
            "left": [(17, cy), (21, cy - 4), (21, cy - 1.5), (27, cy - 1.5), (27, cy + 1.5), (21, cy + 1.5), (21, cy + 4)],
            "right": [(27, cy), (23, cy - 4), (23, cy - 1.5), (17, cy - 1.5), (17, cy + 1.5), (23, cy + 1.5), (23, cy + 4)],
            "up": [(cx, 19), (cx + 4.5, 23.5), (cx + 1.5, 23.5), (cx + 1.5, 29), (cx - 1.5, 29), (cx - 1.5, 23.5), (cx - 4.5, 23.5)],
            "down": [(cx, 29), (cx + 4.5, 24.5), (cx + 1.5, 24.5), (cx + 1.5, 19), (cx - 1.5, 19), (cx - 1.5, 24.5), (cx - 4.5, 24.5)],
        }
        c.polygon(shapes[direction], NAVY)
    return draw


def glyph_zoom(sign):
    def draw(c):
        face(c)
        c.ring(20.5, 23.5, 4.5, NAVY, 1.5)
        c.line(24, 27, 27, 30, NAVY, 2)
        c.rect(18, 23, 23, 24, NAVY)
        if sign == "+":
            c.rect(20, 21, 21, 26, NAVY)
    return draw


def glyph_double(direction):
    def draw(c):
        face(c)
        for x in (17, 22):
            if direction == "forward":
                c.polygon([(x, 20), (x + 5, 24), (x, 28)], NAVY)
            else:
                c.polygon([(x + 5, 20), (x, 24), (x + 5, 28)], NAVY)
    return draw


def glyph_reset(c):
    face(c)
    c.ring(22, 24, 5, NAVY, 1.6)
    c.rect(22, 18, 27, 23, FACE)
    c.polygon([(22, 17), (26, 19.5), (22, 22)], NAVY)


def glyph_plain(c):
    face(c)


def glyph_stop(c):
    face(c)
    c.rect(18, 20, 26, 28, RED)


def glyph_close(c):
    face(c)
    c.line(18, 20, 26, 28, RED, 2)
    c.line(26, 20, 18, 28, RED, 2)


def glyph_mute(c):
    face(c)
    c.polygon([(16, 22), (19, 22), (23, 19), (23, 29), (19, 26), (16, 26)], NAVY)
    c.line(25, 20, 29, 28, RED, 2)


def glyph_help(c):
    face(c)
    for x, y in ((20, 20), (21, 19), (22, 19), (23, 19), (24, 20), (24, 21), (23, 22), (22, 23), (22, 24)):
        c.rect(x, y, x + 1, y + 1, NAVY)
        c.rect(x - 1, y, x, y + 1, NAVY) if x == 20 else None
    c.rect(21, 26, 23, 28, NAVY)


def glyph_link(c):
    face(c)
    c.ring(22, 24, 5.5, BLUE, 1.3)
    c.ellipse_ring(22, 24, 2.2, 5.2, BLUE)
    c.line(17, 24, 27, 24, BLUE)


def glyph_play(c):
    face(c)
    c.polygon([(18, 19), (27, 24), (18, 29)], DARKGREEN)


def glyph_scene(c):
    face(c)
    mountains(c, 15, 19, 29, 29)


def element_box(c):
    c.rect(13, 13, 31, 31, WHITE)
    c.frame(12, 12, 32, 32, BLACK)


def glyph_viewer(c):
    element_box(c)
    mountains(c, 14, 14, 30, 30)
    c.disc(26, 17, 1.6, ORANGE)


def glyph_map(c):
    element_box(c)
    c.rect(13, 13, 31, 31, PAPER)
    c.line(14, 26, 22, 19, GREEN); c.line(22, 19, 30, 23, GREEN)
    c.disc(22, 18, 3, RED)
    c.polygon([(19.5, 19), (24.5, 19), (22, 24)], RED)


def glyph_image_set(c):
    element_box(c)
    mountains(c, 15, 15, 29, 29)
    c.frame(14, 14, 30, 30, NAVY)


def glyph_list_box(c):
    element_box(c)
    for y in (15, 19, 23, 27):
        c.rect(15, y, 25, y + 2, NAVY)
    c.rect(27, 13, 31, 31, FACE)
    c.rect(27, 16, 31, 20, SHADOW)


def glyph_combo_box(c):
    c.rect(13, 18, 31, 28, WHITE)
    c.frame(12, 17, 32, 29, BLACK)
    c.rect(15, 22, 23, 24, NAVY)
    c.rect(25, 18, 31, 28, FACE)
    c.polygon([(25.5, 21.5), (30.5, 21.5), (28, 25)], BLACK)


def glyph_thumbnail(c):
    c.rect(12, 18, 32, 30, BLACK)
    for x in (13, 19, 25):
        mountains(c, x + 1, 20, x + 5, 26)
        c.frame(x, 19, x + 6, 27, RED)
    c.rect(13, 28, 31, 30, GREY)


def glyph_agent(c):
    element_box(c)
    c.disc(18, 18, 2.5, ORANGE)
    c.polygon([(14, 26), (15, 22), (21, 22), (22, 26)], BLUE)
    for y in (16, 20, 24, 28):
        c.rect(24, y, 30, y + 1, NAVY)


def glyph_text_links(c):
    element_box(c)
    for y, w in ((16, 14), (22, 10), (28, 12)):
        c.rect(15, y - 2, 15 + w, y, BLUE)
        c.rect(15, y + 1, 15 + w, y + 2, BLUE)


def glyph_description(c):
    element_box(c)
    for y, w in ((15, 14), (18, 14), (21, 14), (24, 14), (27, 8)):
        c.rect(15, y, 15 + w, y + 1, GREY)


def glyph_status_bar(c):
    c.rect(12, 22, 32, 31, BLACK)
    c.rect(13, 23, 31, 30, FACE)
    c.rect(15, 26, 25, 27, DARK)


def glyph_label(c):
    element_box(c)
    text(c, 16, 15, "A", NAVY, 2)


def glyph_compass(c):
    c.disc(22, 22, 9.5, WHITE)
    c.ring(22, 22, 9.5, NAVY, 1.5)
    c.polygon([(22, 14), (25, 22), (19, 22)], RED)
    c.polygon([(22, 30), (25, 22), (19, 22)], GREY)


def glyph_none(c):
    pass


# id -> (file stem, glyph); the placing cursors of the skin page's element
# and button tools and of the hotspot and map pages' hotspot tools.
PLACE_CURSORS = [
    (245, "button-zoom-out", glyph_zoom("-")),
    (246, "button-backward", glyph_double("backward")),
    (247, "button-close", glyph_close),
    (248, "combo-box", glyph_combo_box),
    (249, "agent-info", glyph_agent),
    (250, "button-down", arrow_glyph("down")),
    (251, "button-forward", glyph_double("forward")),
    (252, "button-help", glyph_help),
    (253, "label-set", glyph_label),
    (254, "button-left", arrow_glyph("left")),
    (255, "list-box", glyph_list_box),
    (256, "map", glyph_map),
    (257, "button-mute", glyph_mute),
    (258, "button-reset", glyph_reset),
    (259, "button-right", arrow_glyph("right")),
    (260, "scene-description", glyph_description),
    (261, "button-scene", glyph_scene),
    (262, "status-bar", glyph_status_bar),
    (263, "viewer", glyph_viewer),
    (264, "image-set", glyph_image_set),
    (266, "thumbnail-bar", glyph_thumbnail),
    (267, "text-link-set", glyph_text_links),
    (268, "button-up", arrow_glyph("up")),
    (269, "button-zoom-in", glyph_zoom("+")),
    (270, "button-plain", glyph_plain),
    (271, "button-stop", glyph_stop),
    (272, "button-link", glyph_link),
    (274, "button-play", glyph_play),
    (275, "element", glyph_none),
    (387, "compass", glyph_compass),
]


def place_cursor(glyph):
    c = Canvas(32, 32)
    glyph(c)
    crosshair(c)
    return c


def arrow_cursor():
    """The cursor over empty surface (357): an arrow whose tip (0, 0) is the hot
    spot, black with a white outline."""
    c = Canvas(32, 32)
    outline = [(0, 0), (0, 17), (4, 13), (7, 20), (10, 19), (7, 12), (12, 12)]
    c.polygon([(x * 1.0 + 0.0, y * 1.0) for x, y in outline], WHITE)
    inner = [(1, 2.5), (1, 14.5), (4.3, 11.2), (7.4, 18.4), (8.8, 17.8), (5.7, 10.7), (9.6, 10.7)]
    c.polygon(inner, BLACK)
    return c


def place_cursors():
    for id, stem, glyph in PLACE_CURSORS:
        write("cursor-place-%s.png" % stem, place_cursor(glyph), True)
    write("cursor-surface-arrow.png", arrow_cursor(), True)


def cursor_resources():
    """The library file that lists the placing cursors and the arrow."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The cursors that the design surfaces share (32 x 32), drawn by',
             '     tools/draw-language-pictures.py: the placing cursors of the element,',
             '     button and hotspot tools (hot spot at the crosshair\'s centre) and the',
             '     arrow over empty surface. Cursors 265 and 273 are not used. -->',
             '<resources>']
    for id, stem, glyph in PLACE_CURSORS:
        lines.append('  <cursor id="%d" file="pictures/cursor-place-%s.png" hotspot-x="%d" hotspot-y="%d"/>'
                     % (id, stem, PLACE_HOT_SPOT[0], PLACE_HOT_SPOT[1]))
    lines.append('  <cursor id="357" file="pictures/cursor-surface-arrow.png" hotspot-x="0" hotspot-y="0"/>')
    lines.append('</resources>')
    with open(os.path.join(OUT, "..", "cursors-surfaces.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("toolbar-pages.png", toolbar_strip("normal"), False)
    write("toolbar-pages-disabled.png", toolbar_strip("disabled"), False)
    write("toolbar-pages-hot.png", toolbar_strip("hot"), False)
    buttons = (("sort-kind", glyph_sort_kind), ("sort-alpha", glyph_sort_alpha), ("open-file", glyph_open_file),
               ("scene-add", glyph_add_scene), ("scene-delete", glyph_delete_scene), ("scene-up", glyph_scene_up),
               ("scene-down", glyph_scene_down))
    for stem, glyph in buttons:
        for letter, state in STATES:
            write("%s-%s.png" % (stem, state), button(glyph, 22, state), False)
    write("app-16.png", app_icon(16), True)
    write("app-32.png", app_icon(32), True)
    for kind in ("sphere", "cylinder", "flat"):
        write("kind-%s.png" % kind, kind_icon(kind), True)
    write("splash.png", splash(), False)
    surface_cursors()
    place_cursors()
    cursor_resources()
    return 0


if __name__ == "__main__":
    sys.exit(main())
