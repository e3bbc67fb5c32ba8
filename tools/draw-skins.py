#!/usr/bin/env python3
"""Draws the pictures of the shipped skins into a folder.

Pure Python; draws with the Canvas of tools/draw-language-pictures.py and
writes GIF with tools/draw-skin-pictures.py's encoder and PNG with the
Canvas's own. Run by tools/make-skins.sh, which hands these pictures to the
skin maker; the skin maker's SaveSkinFile copies them into each skin's image
folder under runtime/skin/, and those copies are what is committed.
    python3 tools/draw-skins.py OUTPUT_FOLDER

Three looks:
    harbour  640 x 480   light steel blue, rounded blue buttons (kinds 1-9)
    night    800 x 600   charcoal with amber round buttons (kinds 10-17)
    meadow  1024 x 640   cream and green, large buttons
Buttons come in three states each: <name>.gif (normal), <name>-mo.gif (under
the pointer) and <name>-md.gif (pressed).
"""

import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name, file):
    spec = importlib.util.spec_from_file_location(name, os.path.join(HERE, file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


pictures = load("pictures", "draw-language-pictures.py")
skin_pictures = load("skin_pictures", "draw-skin-pictures.py")
Canvas = pictures.Canvas

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
NAVY, BLUE, SKY, PALE = pictures.NAVY, pictures.BLUE, pictures.SKY, pictures.PALE
GREEN, DARKGREEN, ORANGE, RED = pictures.GREEN, pictures.DARKGREEN, pictures.ORANGE, pictures.RED
AMBER = (245, 180, 60)
CHARCOAL = (38, 40, 46)
SLATE = (62, 66, 76)
CREAM = (250, 244, 228)
LEAF = (96, 150, 70)


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def rounded(c, x0, y0, x1, y1, r, colour):
    """Fills a rectangle with rounded corners of radius r."""
    for y in range(y0, y1):
        for x in range(x0, x1):
            dx = max(x0 + r - x - 0.5, 0, x + 0.5 - (x1 - r))
            dy = max(y0 + r - y - 0.5, 0, y + 0.5 - (y1 - r))
            if dx * dx + dy * dy <= r * r:
                c.set(x, y, colour)


def gradient(c, x0, y0, x1, y1, top, bottom):
    for y in range(y0, y1):
        c.rect(x0, y, x1, y + 1, mix(top, bottom, (y - y0) / max(1, y1 - y0 - 1)))


# ---- Glyphs: drawn into a box (x0, y0, size), in one colour ---------------

def glyph(target, kind, cx, cy, s, colour):
    """The glyph of button kind 1..17 centred at (cx, cy), about s pixels,
    drawn on its own layer and laid over the target."""
    c = Canvas(target.width, target.height)
    draw_glyph(c, kind, cx, cy, s, colour)
    target.blit(c, 0, 0)


def draw_glyph(c, kind, cx, cy, s, colour):
    h = s / 2
    if kind in (1, 2, 3, 4):
        dx, dy = {1: (-1, 0), 2: (1, 0), 3: (0, -1), 4: (0, 1)}[kind]
        px, py = -dy, dx
        tip = (cx + dx * h, cy + dy * h)
        base = (cx - dx * h * 0.1, cy - dy * h * 0.1)
        c.polygon([tip, (base[0] + px * h * 0.8, base[1] + py * h * 0.8), (base[0] - px * h * 0.8, base[1] - py * h * 0.8)],
                  colour)
        tail = (cx - dx * h, cy - dy * h)
        c.polygon([(base[0] + px * h * 0.3, base[1] + py * h * 0.3), (tail[0] + px * h * 0.3, tail[1] + py * h * 0.3),
                   (tail[0] - px * h * 0.3, tail[1] - py * h * 0.3), (base[0] - px * h * 0.3, base[1] - py * h * 0.3)],
                  colour)
    elif kind in (5, 6):
        c.ring(cx - h * 0.15, cy - h * 0.15, h * 0.7, colour, max(1.5, s / 10))
        c.line(int(cx + h * 0.35), int(cy + h * 0.35), int(cx + h * 0.9), int(cy + h * 0.9), colour, max(2, int(s / 8)))
        bar = max(1, int(s / 14))
        c.rect(int(cx - h * 0.5), int(cy - h * 0.15) - bar, int(cx + h * 0.2) + 1, int(cy - h * 0.15) + bar, colour)
        if kind == 5:
            c.rect(int(cx - h * 0.15) - bar, int(cy - h * 0.5), int(cx - h * 0.15) + bar, int(cy + h * 0.2) + 1, colour)
    elif kind in (7, 8):
        for k in (0, 1):
            x = cx - h + k * h
            if kind == 7:
                c.polygon([(x, cy - h * 0.8), (x + h, cy), (x, cy + h * 0.8)], colour)
            else:
                c.polygon([(x + h, cy - h * 0.8), (x, cy), (x + h, cy + h * 0.8)], colour)
    elif kind == 9:
        c.ring(cx, cy, h * 0.8, colour, max(1.5, s / 9))
        c.polygon([(cx, cy - h * 1.05), (cx + h * 0.55, cy - h * 0.8), (cx, cy - h * 0.45)], colour)
    elif kind == 10:
        c.disc(cx, cy, h * 0.35, colour)
    elif kind == 11:
        c.rect(int(cx - h * 0.65), int(cy - h * 0.65), int(cx + h * 0.65), int(cy + h * 0.65), colour)
    elif kind == 12:
        w = max(2, int(s / 7))
        c.line(int(cx - h * 0.7), int(cy - h * 0.7), int(cx + h * 0.7), int(cy + h * 0.7), colour, w)
        c.line(int(cx + h * 0.7), int(cy - h * 0.7), int(cx - h * 0.7), int(cy + h * 0.7), colour, w)
    elif kind == 13:
        c.polygon([(cx - h, cy - h * 0.35), (cx - h * 0.45, cy - h * 0.35), (cx + h * 0.15, cy - h * 0.9),
                   (cx + h * 0.15, cy + h * 0.9), (cx - h * 0.45, cy + h * 0.35), (cx - h, cy + h * 0.35)], colour)
        c.line(int(cx + h * 0.4), int(cy - h * 0.5), int(cx + h), int(cy + h * 0.5), colour, max(2, int(s / 9)))
        c.line(int(cx + h), int(cy - h * 0.5), int(cx + h * 0.4), int(cy + h * 0.5), colour, max(2, int(s / 9)))
    elif kind == 14:
        w = max(1.5, s / 9)
        c.ring(cx, cy - h * 0.35, h * 0.5, colour, w)
        c.rect(int(cx - h * 0.6), int(cy - h * 0.3), int(cx), int(cy + h * 0.3), (0, 0, 0, 0))
        c.rect(int(cx - w / 2), int(cy + h * 0.1), int(cx + w / 2) + 1, int(cy + h * 0.45), colour)
        c.disc(cx, cy + h * 0.8, w * 0.8, colour)
    elif kind == 15:
        c.ring(cx, cy, h * 0.9, colour, max(1.3, s / 12))
        c.ellipse_ring(cx, cy, h * 0.4, h * 0.9, colour)
        c.line(int(cx - h * 0.9), int(cy), int(cx + h * 0.9), int(cy), colour)
    elif kind == 16:
        c.polygon([(cx - h * 0.6, cy - h * 0.85), (cx + h * 0.85, cy), (cx - h * 0.6, cy + h * 0.85)], colour)
    elif kind == 17:
        c.polygon([(cx - h, cy + h * 0.7), (cx - h * 0.3, cy - h * 0.3), (cx + h * 0.15, cy + h * 0.25),
                   (cx + h * 0.5, cy - h * 0.1), (cx + h, cy + h * 0.7)], colour)
        c.disc(cx + h * 0.45, cy - h * 0.6, h * 0.25, colour)


# ---- Buttons -----------------------------------------------------------------

def rounded_button(kind, width, height, face, glyph_colour, state, radius):
    c = Canvas(width, height)
    shade = {"normal": 0.0, "mo": 0.25, "md": -0.25}[state]
    top = mix(face, WHITE, 0.35 + shade) if shade >= 0 else mix(face, BLACK, -shade)
    bottom = mix(face, BLACK, 0.25) if shade >= 0 else mix(face, BLACK, 0.4)
    rounded(c, 0, 0, width, height, radius, mix(face, BLACK, 0.5))
    inner = Canvas(width, height)
    gradient(inner, 1, 1, width - 1, height - 1, top, bottom)
    mask = Canvas(width, height)
    rounded(mask, 1, 1, width - 1, height - 1, max(1, radius - 1), WHITE)
    for y in range(height):
        for x in range(width):
            if mask.get(x, y)[3]:
                c.set(x, y, inner.get(x, y))
    offset = 1 if state == "md" else 0
    glyph(c, kind, width / 2 + offset, height / 2 + offset, min(width, height) * 0.55, glyph_colour)
    return c


def round_button(kind, size, ring, glyph_colour, state):
    c = Canvas(size, size)
    r = size / 2
    face = {"normal": SLATE, "mo": mix(SLATE, WHITE, 0.2), "md": mix(SLATE, BLACK, 0.35)}[state]
    c.disc(r, r, r - 0.5, ring if state != "md" else mix(ring, BLACK, 0.3))
    c.disc(r, r, r - 2.5, face)
    offset = 1 if state == "md" else 0
    colour = glyph_colour if state != "mo" else mix(glyph_colour, WHITE, 0.4)
    glyph(c, kind, r + offset, r + offset, size * 0.45, colour)
    return c


def write_png(folder, name, canvas):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(canvas.png(False))


def write_gif(folder, name, canvas):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(skin_pictures.gif(canvas))


def button_set(folder, stem, make):
    for state, suffix in (("normal", ""), ("mo", "-mo"), ("md", "-md")):
        write_gif(folder, "%s%s.gif" % (stem, suffix), make(state))


def scroll_thumb(width, height, colour, state):
    c = Canvas(width, height, mix(colour, WHITE, {"normal": 0, "mo": 0.3, "md": -0.0}[state]))
    if state == "md":
        c = Canvas(width, height, mix(colour, BLACK, 0.3))
    c.frame(0, 0, width, height, mix(colour, BLACK, 0.5))
    for i in range(3):
        if width > height:
            c.rect(width // 2 - 4 + 3 * i, 4, width // 2 - 3 + 3 * i, height - 4, WHITE)
        else:
            c.rect(4, height // 2 - 4 + 3 * i, width - 4, height // 2 - 3 + 3 * i, WHITE)
    return c


def waiting_plate(width, height, back, ring, dots):
    c = Canvas(width, height, back)
    for i in range(8):
        a = 2 * math.pi * i / 8
        c.disc(width / 2 + math.cos(a) * height * 0.3, height / 2 + math.sin(a) * height * 0.3, height * 0.07,
               mix(dots, back, i / 8))
    c.frame(0, 0, width, height, ring)
    return c


# ---- Harbour: 640 x 480 --------------------------------------------------------

def harbour(folder):
    w, h = 640, 480
    back = Canvas(w, h)
    gradient(back, 0, 0, w, h, (214, 228, 242), (168, 192, 218))
    gradient(back, 0, 0, w, 34, (40, 80, 130), (28, 58, 100))
    back.rect(0, 34, w, 36, (250, 200, 90))
    rounded(back, 10, 44, 630, 342, 8, (28, 58, 100))
    rounded(back, 10, 392, 630, 470, 8, (196, 214, 234))
    back.frame(10, 392, 630, 470, (120, 150, 190))
    write_png(folder, "harbour-back.png", back)
    for kind in range(1, 10):
        button_set(folder, "harbour-button-%d" % kind,
                   lambda state, kind=kind: rounded_button(kind, 44, 32, BLUE, WHITE, state, 8))
    for state, suffix in (("normal", ""), ("mo", "-mo"), ("md", "-md")):
        write_gif(folder, "harbour-combo%s.gif" % suffix, rounded_button(4, 20, 22, BLUE, WHITE, state, 4))
        write_gif(folder, "harbour-hbar%s.gif" % suffix, scroll_thumb(22, 16, BLUE, state))
        write_gif(folder, "harbour-vbar%s.gif" % suffix, scroll_thumb(16, 22, BLUE, state))
    write_gif(folder, "harbour-waiting.gif", waiting_plate(200, 80, (28, 58, 100), (250, 200, 90), WHITE))


# ---- Night: 800 x 600 ----------------------------------------------------------

def night(folder):
    w, h = 800, 600
    back = Canvas(w, h, CHARCOAL)
    for y in range(h):
        for x in range(0, w, 4):
            d = math.hypot((x - w / 2) / w, (y - h / 2) / h)
            back.rect(x, y, x + 4, y + 1, mix((52, 55, 64), (22, 23, 27), d * 1.6))
    rounded(back, 14, 14, 510, 386, 10, (14, 14, 18))
    for box in ((520, 14, 786, 192), (14, 398, 510, 520), (520, 398, 786, 520)):
        rounded(back, *box, 8, (48, 51, 60))
    rounded(back, 520, 198, 786, 386, 8, (225, 220, 210))  # behind the agent's card
    back.rect(14, 534, 786, 535, AMBER)
    write_png(folder, "night-back.png", back)
    for kind in range(10, 18):
        button_set(folder, "night-button-%d" % kind, lambda state, kind=kind: round_button(kind, 40, AMBER, AMBER, state))
    # The help picture of the help button: how to look round in the viewer.
    helpc = Canvas(320, 200, CHARCOAL)
    helpc.frame(0, 0, 320, 200, AMBER)
    pictures.mountains(helpc, 20, 20, 300, 130)
    helpc.frame(20, 20, 300, 130, AMBER)
    for kind, x in ((1, 60), (2, 120), (3, 180), (4, 240)):
        round = round_button(kind, 36, AMBER, AMBER, "normal")
        helpc.blit(round, x - 18, 145)
    write_gif(folder, "night-help.gif", helpc)
    # The agent's portrait and the tour's logo.
    agent = Canvas(56, 56, (225, 220, 210))
    agent.disc(28, 20, 11, AMBER)
    agent.polygon([(8, 56), (12, 40), (28, 33), (44, 40), (48, 56)], AMBER)
    write_png(folder, "night-agent.png", agent)
    logo = Canvas(150, 44, CHARCOAL)
    rounded(logo, 0, 0, 150, 44, 10, AMBER)
    rounded(logo, 3, 3, 147, 41, 8, CHARCOAL)
    pictures.text(logo, 16, 15, "QUILLMARCH", AMBER, 2)
    write_gif(folder, "night-logo.gif", logo)
    write_gif(folder, "night-waiting.gif", waiting_plate(240, 90, CHARCOAL, AMBER, AMBER))


# ---- Meadow: 1024 x 640 --------------------------------------------------------

def meadow(folder):
    w, h = 1024, 640
    back = Canvas(w, h, CREAM)
    gradient(back, 0, 0, w, 64, (120, 175, 90), (80, 130, 60))
    for x in range(w):
        y = int(58 + 6 * math.sin(x / 60))
        back.rect(x, y, x + 1, 64, CREAM)
    rounded(back, 16, 76, 760, 556, 12, (70, 100, 55))
    rounded(back, 772, 76, 1008, 556, 12, (232, 226, 204))
    back.rect(16, 568, 1008, 570, (200, 190, 160))
    write_png(folder, "meadow-back.png", back)
    for kind in (1, 2, 3, 4, 13, 16):
        button_set(folder, "meadow-button-%d" % kind,
                   lambda state, kind=kind: rounded_button(kind, 52, 44, LEAF, CREAM, state, 12))
    for state, suffix in (("normal", ""), ("mo", "-mo"), ("md", "-md")):
        write_gif(folder, "meadow-vbar%s.gif" % suffix, scroll_thumb(16, 24, LEAF, state))
    logo = Canvas(200, 48)
    rounded(logo, 0, 0, 200, 48, 14, (80, 130, 60))
    pictures.mountains(logo, 12, 8, 60, 40)
    pictures.text(logo, 68, 17, "QUILLMARCH", CREAM, 2)
    write_gif(folder, "meadow-logo.gif", logo)


def main(argv):
    if len(argv) != 1:
        print("usage: draw-skins.py OUTPUT_FOLDER", file=sys.stderr)
        return 2
    folder = argv[0]
    os.makedirs(folder, exist_ok=True)
    harbour(folder)
    night(folder)
    meadow(folder)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
