#!/usr/bin/env python3
"""Draws the pictures of the publisher's resources folder and its test media.

Pure Python (zlib only). Run from the repository root:
    python3 tools/draw-publish-pictures.py
It rewrites the GIF pictures of runtime/resources/ (the waiting picture, the
three close buttons, the navigation help and the compass) and the small
pictures of tests/data/publish/media/. The files are committed, so the build
never runs this script.
"""

import math
import os
import struct
import zlib

RESOURCES = os.path.join("runtime", "resources")
MEDIA = os.path.join("tests", "data", "publish", "media")

TRANSPARENT = (255, 0, 255)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
NAVY = (45, 91, 141)
BLUE = (70, 130, 200)
SKY = (150, 200, 240)
PALE = (225, 236, 248)
RED = (200, 50, 40)
DARKRED = (140, 30, 25)
ORANGE = (240, 150, 40)
GREY = (128, 128, 128)
LIGHTGREY = (200, 200, 200)
GREEN = (90, 160, 80)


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

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1):
            self.put(x, y0, colour)
            self.put(x, y1 - 1, colour)
        for y in range(y0, y1):
            self.put(x0, y, colour)
            self.put(x1 - 1, y, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def ring(self, cx, cy, r, width, colour):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - width <= d <= r:
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            self.disc(x, y, width / 2, colour)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.put(x, y, colour)

    def arrow(self, cx, cy, dx, dy, size, colour):
        """A filled arrow head pointing along (dx, dy) with a short shaft."""
        px, py = -dy, dx
        tip = (cx + dx * size, cy + dy * size)
        left = (cx + px * size * 0.8, cy + py * size * 0.8)
        right = (cx - px * size * 0.8, cy - py * size * 0.8)
        self.polygon([tip, left, right], colour)
        self.line(cx, cy, cx - dx * size, cy - dy * size, colour, size * 0.6)


def palette_of(canvas):
    colours = []
    for row in canvas.pixels:
        for c in row:
            if c not in colours:
                colours.append(c)
    if TRANSPARENT in colours:
        colours.remove(TRANSPARENT)
        colours.insert(0, TRANSPARENT)
    assert len(colours) <= 256, "too many colours"
    return colours


def lzw(indices, min_size):
    clear = 1 << min_size
    end = clear + 1
    out = bytearray()
    bits = 0
    nbits = 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    size = min_size + 1
    nxt = end + 1
    emit(clear, size)
    w = ()
    for k in indices:
        wk = w + (k,)
        if wk in table:
            w = wk
            continue
        emit(table[w], size)
        if nxt < 4096:
            table[wk] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = {(i,): i for i in range(clear)}
            size = min_size + 1
            nxt = end + 1
        w = (k,)
    if w:
        emit(table[w], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(path, canvas):
    colours = palette_of(canvas)
    depth = max(1, (len(colours) - 1).bit_length())
    table_size = 1 << depth
    min_size = max(2, depth)
    index = {c: i for i, c in enumerate(colours)}
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", canvas.width, canvas.height, 0x80 | (depth - 1), 0, 0)
    for i in range(table_size):
        data += bytes(colours[i] if i < len(colours) else (0, 0, 0))
    if colours[0] == TRANSPARENT:
        data += b"\x21\xf9\x04\x01\x00\x00\x00\x00"
    data += b"\x2c" + struct.pack("<HHHHB", 0, 0, canvas.width, canvas.height, 0)
    data.append(min_size)
    stream = lzw([index[c] for row in canvas.pixels for c in row], min_size)
    for i in range(0, len(stream), 255):
        chunk = stream[i:i + 255]
        data.append(len(chunk))
        data += chunk
    data += b"\x00\x3b"
    with open(path, "wb") as f:
        f.write(data)


def write_png(path, canvas):
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)
        for c in row:
            raw += bytes(c)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write_bmp(path, canvas):
    stride = (canvas.width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(canvas.pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\x00" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


# ---- The resources folder ----

def waiting():
    c = Canvas(160, 48, PALE)
    c.frame(0, 0, 160, 48, NAVY)
    for i in range(8):
        shade = [NAVY, BLUE, BLUE, SKY, SKY, LIGHTGREY, LIGHTGREY, LIGHTGREY][i]
        c.disc(24 + i * 16, 24, 5, shade)
    return c


def close_button(state):
    face = {"up": LIGHTGREY, "ovr": ORANGE, "dwn": DARKRED}[state]
    mark = {"up": BLACK, "ovr": WHITE, "dwn": WHITE}[state]
    c = Canvas(16, 16, TRANSPARENT)
    c.rect(1, 1, 15, 15, face)
    c.frame(0, 0, 16, 16, GREY if state == "up" else BLACK)
    c.line(4.5, 4.5, 11.5, 11.5, mark, 2)
    c.line(11.5, 4.5, 4.5, 11.5, mark, 2)
    return c


def navigate_help():
    c = Canvas(320, 200, WHITE)
    c.frame(0, 0, 320, 200, NAVY)
    c.rect(1, 1, 319, 24, NAVY)
    # Pan and tilt: four arrows around a panorama frame.
    c.rect(40, 60, 140, 140, PALE)
    c.frame(40, 60, 140, 140, BLUE)
    c.line(50, 120, 80, 90, GREEN, 3)
    c.line(80, 90, 100, 110, GREEN, 3)
    c.line(100, 110, 130, 80, GREEN, 3)
    for dx, dy, x, y in ((-1, 0, 24, 100), (1, 0, 156, 100), (0, -1, 90, 44), (0, 1, 90, 156)):
        c.arrow(x, y, dx, dy, 10, BLUE)
    # Zoom: a magnifier with plus and minus.
    c.ring(220, 90, 26, 5, NAVY)
    c.line(238, 108, 262, 132, NAVY, 8)
    c.rect(208, 87, 233, 93, GREEN)
    c.rect(217, 78, 223, 103, GREEN)
    c.rect(268, 150, 293, 156, RED)
    c.rect(198, 150, 223, 156, GREEN)
    c.rect(207, 141, 213, 166, GREEN)
    return c


def compass():
    c = Canvas(64, 64, TRANSPARENT)
    c.disc(32, 32, 30, PALE)
    c.ring(32, 32, 30, 3, NAVY)
    c.polygon([(32, 6), (38, 32), (26, 32)], RED)
    c.polygon([(32, 58), (38, 32), (26, 32)], GREY)
    c.polygon([(6, 32), (32, 27), (32, 37)], LIGHTGREY)
    c.polygon([(58, 32), (32, 27), (32, 37)], LIGHTGREY)
    c.disc(32, 32, 3, NAVY)
    return c


# ---- Test media ----

def gradient(width, height, seed):
    c = Canvas(width, height, BLACK)
    for y in range(height):
        for x in range(width):
            c.pixels[y][x] = ((x * 255 // max(width - 1, 1) + seed) % 256,
                              (y * 255 // max(height - 1, 1) + 2 * seed) % 256,
                              ((x + y) * 4 + 3 * seed) % 256)
    return c


def main():
    os.makedirs(RESOURCES, exist_ok=True)
    write_gif(os.path.join(RESOURCES, "waiting.gif"), waiting())
    for state in ("up", "ovr", "dwn"):
        write_gif(os.path.join(RESOURCES, "close_%s.gif" % state), close_button(state))
    write_gif(os.path.join(RESOURCES, "navigate_help.gif"), navigate_help())
    write_gif(os.path.join(RESOURCES, "compass.gif"), compass())

    os.makedirs(MEDIA, exist_ok=True)
    write_bmp(os.path.join(MEDIA, "hall.bmp"), gradient(96, 48, 0))
    write_bmp(os.path.join(MEDIA, "garden.bmp"), gradient(64, 64, 40))
    write_png(os.path.join(MEDIA, "hall.png"), gradient(80, 20, 90))
    write_png(os.path.join(MEDIA, "button.png"), close_button("ovr"))
    write_gif(os.path.join(MEDIA, "badge.gif"), compass())
    write_gif(os.path.join(MEDIA, "spot.gif"), close_button("up"))


if __name__ == "__main__":
    main()
