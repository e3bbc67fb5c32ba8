#!/usr/bin/env python3
"""Draws the program's sample media into runtime/samples/.

Pure Python; the JPEG files go through `cjpeg` (Debian's libjpeg-turbo-progs,
which `tools/install-deps.sh --bench` installs). Run from the repository root:
    python3 tools/draw-samples.py
The files are committed, so neither the build nor the tests run this script.

    hilltop-sphere.jpg    2048 x 1024  spherical panorama (360 x 180 degrees)
    harbour-cylinder.jpg  2400 x 600   cylindrical panorama (360 degrees round)
    old-town-flat.jpg     1200 x 800   flat picture
    town-map.jpg           800 x 600   map of the three places
    chime.au               1.2 s       8 kHz mono mu-law sound

The panoramas can be oriented in: the horizon is level across the middle
row, and the compass letters N, E, S and W stand on it at pans 0, 90, 180 and
270 degrees (north in the middle of the picture), with a tick every 15
degrees. The flat picture shows a street with a sign pointing north.
"""

import math
import os
import struct
import subprocess
import sys

OUT = os.path.join("runtime", "samples")

# A 5 x 7 pixel font for the letters and digits drawn into the pictures.
FONT = {
    "N": ["10001", "11001", "10101", "10101", "10011", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
}


class Picture:
    def __init__(self, width, height, colour=(0, 0, 0)):
        self.width, self.height = width, height
        self.rows = [bytearray(bytes(colour) * width) for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][3 * x:3 * x + 3] = bytes(colour)

    def get(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, int(x0)), min(self.width, int(x1))
        if x1 <= x0:
            return
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            self.rows[y][3 * x0:3 * x1] = bytes(colour) * (x1 - x0)

    def disc(self, cx, cy, r, colour):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(x - width / 2, y - width / 2, x + width / 2 + 0.5, y + width / 2 + 0.5, colour)

    def text(self, x, y, word, colour, scale, outline=None):
        """Letters of FONT at (x, y), top left, each pixel a square of scale;
        with an outline of one scale unit round them."""
        if outline:
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)):
                self.text(x + dx * scale // 2, y + dy * scale // 2, word, outline, scale)
        for ch in word:
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour)
            x += 6 * scale

    def jpeg(self, path, quality):
        ppm = b"P6\n%d %d\n255\n" % (self.width, self.height) + b"".join(bytes(r) for r in self.rows)
        jpeg = subprocess.run(["cjpeg", "-quality", str(quality), "-optimize"], input=ppm, stdout=subprocess.PIPE,
                              check=True).stdout
        with open(path, "wb") as f:
            f.write(jpeg)


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


ZENITH = (40, 90, 170)
HORIZON_SKY = (190, 215, 240)
SUN = (255, 236, 170)
RIDGE_FAR = (120, 140, 170)
RIDGE_NEAR = (70, 110, 80)
MEADOW = (110, 165, 70)
DEEP_GROUND = (60, 95, 45)
SEA = (40, 100, 150)
SEA_DEEP = (20, 55, 95)
WHITE = (255, 255, 255)
DARK = (40, 40, 50)
RED = (200, 50, 40)
STONE = (175, 160, 140)


def ridge(pan, seed):
    """The height in degrees of a mountain ridge at a pan angle in degrees."""
    a = math.radians(pan)
    return (4 + 2.5 * math.sin(3 * a + seed) + 1.8 * math.sin(7 * a + 2 * seed) + 0.9 * math.sin(17 * a + seed)
            + 0.4 * math.sin(41 * a))


def compass_marks(picture, horizon_y, degrees_per_pixel, letter_scale):
    """The letters N, E, S, W on the horizon at pans 0, 90, 180, 270 (pan 0 in
    the middle of the picture) and a tick every 15 degrees."""
    w = picture.width
    for pan in range(0, 360, 15):
        x = int((w / 2 + pan / degrees_per_pixel) % w)
        size = 12 if pan % 90 == 0 else 6
        picture.rect(x - 1, horizon_y - size, x + 1, horizon_y + size, DARK)
    for pan, letter in ((0, "N"), (90, "E"), (180, "S"), (270, "W")):
        x = int((w / 2 + pan / degrees_per_pixel) % w)
        width = 5 * letter_scale
        left = x - width // 2
        if left + width > w:
            left -= w
        for offset in (0, w):
            picture.text(left + offset, horizon_y - 16 - 7 * letter_scale, letter, WHITE, letter_scale, DARK)


def hilltop_sphere():
    """A spherical panorama: sky with a sun, two mountain ridges round the
    horizon, a meadow below, a stone path towards the south."""
    w, h = 2048, 1024
    p = Picture(w, h)
    deg = 360 / w
    sun_pan, sun_tilt = 40.0, 35.0
    for y in range(h):
        tilt = 90 - (y + 0.5) * 180 / h
        row = p.rows[y]
        for x in range(w):
            pan = (x + 0.5) * deg - 180
            if tilt > 0:
                far, near = ridge(pan, 0.5) + 2, ridge(pan, 2.1) * 0.6
                if tilt < near:
                    c = mix(RIDGE_NEAR, (95, 135, 95), tilt / max(near, 0.1))
                elif tilt < far:
                    c = mix(RIDGE_FAR, (150, 165, 195), (tilt - near) / max(far - near, 0.1))
                else:
                    c = mix(HORIZON_SKY, ZENITH, (tilt / 90) ** 0.6)
                    d = math.hypot((pan - sun_pan) * math.cos(math.radians(tilt)), tilt - sun_tilt)
                    if d < 4:
                        c = SUN
                    elif d < 12:
                        c = mix(SUN, c, (d - 4) / 8)
            else:
                c = mix(MEADOW, DEEP_GROUND, (-tilt / 90) ** 0.7)
                # A path from the viewer towards the south (pan 180).
                away = abs(((pan + 360) % 360) - 180)
                if away < 6 * (-tilt / 90) ** 0.5 + 0.4 and tilt < -1:
                    c = STONE
            row[3 * x:3 * x + 3] = bytes(c)
    compass_marks(p, h // 2, deg, 6)
    return p


def harbour_cylinder():
    """A cylindrical panorama: sky over a row of harbour houses on the north
    side, the sea on the south side, a quay along the horizon."""
    w, h = 2400, 600
    p = Picture(w, h)
    horizon = h // 2
    deg = 360 / w
    for y in range(h):
        if y < horizon:
            c = mix(ZENITH, HORIZON_SKY, y / horizon)
        else:
            c = mix(SEA, SEA_DEEP, (y - horizon) / (h - horizon))
        p.rect(0, y, w, y + 1, c)
    # Waves.
    for y in range(horizon + 8, h, 14):
        for x in range(0, w, 3):
            if math.sin(x * 0.05 + y * 0.7) > 0.85:
                p.rect(x, y, x + 3, y + 2, (120, 170, 210))
    # Houses from pan -100 to 100 (north side), gables of four colours.
    colours = [(200, 90, 60), (230, 190, 90), (120, 160, 190), (220, 220, 210)]
    pan, i = -100.0, 0
    while pan < 100:
        width = 8 + (i * 7) % 6
        x0 = int(w / 2 + pan / deg)
        x1 = int(w / 2 + (pan + width) / deg)
        top = horizon - 60 - (i * 37) % 50
        p.rect(x0, top, x1, horizon, colours[i % 4])
        for gx in range(x0, x1):
            t = abs((gx - x0) / max(1, x1 - x0 - 1) * 2 - 1)
            p.rect(gx, top - int(30 * (1 - t)), gx + 1, top, (150, 60, 50))
        for wy in range(top + 15, horizon - 20, 30):
            for wx in range(x0 + 10, x1 - 18, 26):
                p.rect(wx, wy, wx + 12, wy + 16, (60, 80, 110))
        pan += width + 1
        i += 1
    # The quay.
    p.rect(0, horizon - 4, w, horizon + 10, STONE)
    compass_marks(p, horizon, deg, 5)
    return p


def old_town_flat():
    """A flat picture: a street between houses, the horizon at the middle
    height, a sign on the right: north is up the street."""
    w, h = 1200, 800
    p = Picture(w, h)
    horizon = h // 2
    for y in range(h):
        if y < horizon:
            c = mix(ZENITH, HORIZON_SKY, y / horizon)
        else:
            c = mix((150, 140, 125), (95, 90, 85), (y - horizon) / (h - horizon))
        p.rect(0, y, w, y + 1, c)
    vanish = w // 2
    # Houses on both sides, narrowing towards the vanishing point.
    for side in (-1, 1):
        for k in range(6):
            near = 1 / (1 + k * 0.6)
            far = 1 / (1 + (k + 1) * 0.6)
            xa, xb = vanish + side * int(w / 2 * near), vanish + side * int(w / 2 * far)
            top_a, top_b = horizon - int(360 * near), horizon - int(360 * far)
            colour = [(210, 120, 80), (230, 200, 120), (160, 180, 200)][(k + (side > 0)) % 3]
            for x in range(min(xa, xb), max(xa, xb)):
                t = (x - xa) / (xb - xa) if xb != xa else 0
                top = int(top_a + (top_b - top_a) * t)
                bottom = int(horizon + (horizon - top) * 0.25)
                p.rect(x, top, x + 1, bottom, colour)
                if (int(t * 8) % 2 == 1) and 0.2 < t < 0.9:
                    p.rect(x, top + (bottom - top) // 4, x + 1, top + (bottom - top) // 2, (60, 75, 100))
    p.line(0, horizon, w, horizon, (120, 120, 130), 2)
    # The sign: north is straight up the street.
    p.rect(1000, 430, 1008, 620, DARK)
    p.rect(950, 360, 1060, 432, DARK)
    p.rect(953, 363, 1057, 429, WHITE)
    p.text(963, 378, "N", RED, 5)
    p.rect(1022, 385, 1030, 420, RED)
    for i in range(14):
        p.rect(1026 - i, 372 + i, 1027 + i, 374 + i, RED)
    return p


def town_map():
    """The map of the three places: the hilltop (1), the harbour (2) and the
    old town (3), with a river, roads and a north arrow."""
    w, h = 800, 600
    p = Picture(w, h, (245, 238, 215))
    for x in range(w):
        y = int(420 + 40 * math.sin(x / 90))
        p.rect(x, y, x + 1, y + 26, (130, 180, 220))
    p.rect(0, 520, w, h, (110, 160, 210))
    for a, b in (((120, 140), (400, 330)), ((400, 330), (640, 470)), ((400, 330), (420, 560))):
        p.line(a[0], a[1], b[0], b[1], (200, 150, 90), 8)
    p.disc(120, 140, 70, (170, 200, 140))
    p.disc(120, 140, 40, (140, 180, 110))
    for x, y, label in ((120, 140, "1"), (640, 470, "2"), (400, 330, "3")):
        p.disc(x, y, 20, RED)
        p.disc(x, y, 15, WHITE)
        p.text(x - 7, y - 10, label, DARK, 3)
    p.text(720, 40, "N", DARK, 5)
    p.line(735, 150, 735, 85, DARK, 5)
    for i in range(14):
        p.rect(735 - i, 85 + i, 735 + i + 1, 87 + i, DARK)
    return p


def chime():
    """1.2 seconds of two bell tones at 8 kHz, as 8-bit mu-law in a Sun ".au"
    file (the audio format of the viewer applet)."""
    rate, seconds = 8000, 1.2
    samples = []
    for i in range(int(rate * seconds)):
        t = i / rate
        v = 0.55 * math.sin(2 * math.pi * 880 * t) * math.exp(-3.2 * t)
        v += 0.35 * math.sin(2 * math.pi * 1320 * t) * math.exp(-4.5 * t) if t > 0.15 else 0
        samples.append(max(-1.0, min(1.0, v)))
    data = bytes(mu_law(int(v * 32767)) for v in samples)
    header = struct.pack(">4sIIIII", b".snd", 24, len(data), 1, rate, 1)
    return header + data


def mu_law(sample):
    """G.711 mu-law byte of a 16-bit sample."""
    bias, clip = 0x84, 32635
    sign = 0x80 if sample < 0 else 0
    magnitude = min(abs(sample), clip) + bias
    exponent = 7
    mask = 0x4000
    while exponent > 0 and not magnitude & mask:
        exponent -= 1
        mask >>= 1
    mantissa = (magnitude >> (exponent + 3)) & 0x0F
    return ~(sign | (exponent << 4) | mantissa) & 0xFF


def main():
    os.makedirs(OUT, exist_ok=True)
    hilltop_sphere().jpeg(os.path.join(OUT, "hilltop-sphere.jpg"), 80)
    harbour_cylinder().jpeg(os.path.join(OUT, "harbour-cylinder.jpg"), 82)
    old_town_flat().jpeg(os.path.join(OUT, "old-town-flat.jpg"), 85)
    town_map().jpeg(os.path.join(OUT, "town-map.jpg"), 85)
    with open(os.path.join(OUT, "chime.au"), "wb") as f:
        f.write(chime())
    return 0


if __name__ == "__main__":
    sys.exit(main())
