#!/usr/bin/env python3
"""Writes the small picture files that the codec tests decode.

BMP, PNG and GIF files are written byte by byte here (standard library
only); JPEG files come from cjpeg (libjpeg-turbo-progs). Run it in this
folder; the tests read the committed output, so it runs only when a fixture
is added or changed.
"""
import struct
import subprocess
import tempfile
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
YELLOW, CYAN, MAGENTA = (255, 255, 0), (0, 255, 255), (255, 0, 255)
GREY, ORANGE = (128, 128, 128), (255, 128, 0)

# The colour reference picture, 5 x 3, top row first (the tests hold the same
# table), and its colours as a 10-entry palette.
PALETTE = [BLACK, WHITE, RED, GREEN, BLUE, YELLOW, CYAN, MAGENTA, GREY, ORANGE]
REF = [
    [RED, GREEN, BLUE, WHITE, BLACK],
    [YELLOW, CYAN, MAGENTA, GREY, ORANGE],
    [BLACK, WHITE, RED, GREEN, BLUE],
]
REF_INDEX = [[PALETTE.index(c) for c in row] for row in REF]
# Grey levels, 5 x 3.
GREY_REF = [
    [0, 64, 128, 192, 255],
    [10, 20, 30, 40, 50],
    [255, 254, 1, 2, 100],
]
# Two colours, 5 x 3, for the 1-bit files.
BITS_PALETTE = [(0, 0, 128), (255, 255, 0)]
BITS_REF = [
    [1, 0, 1, 0, 1],
    [0, 1, 1, 0, 0],
    [1, 1, 1, 1, 0],
]
# Four colours for the 2-bit PNG.
QUAD_PALETTE = [BLACK, WHITE, RED, BLUE]
QUAD_REF = [
    [0, 1, 2, 3, 0],
    [3, 2, 1, 0, 3],
    [1, 1, 2, 2, 3],
]
# Alpha of the RGBA reference by column.
ALPHA_BY_COLUMN = [255, 0, 128, 64, 255]


def write(name, data):
    (HERE / name).write_bytes(data)


# ---------------------------------------------------------------- BMP

def bmp_rows(pixel_rows, bpp, top_down):
    """Packs top-first rows of values (indices, or colour tuples) into DIB rows."""
    out = bytearray()
    rows = pixel_rows if top_down else list(reversed(pixel_rows))
    for row in rows:
        line = bytearray()
        if bpp <= 8:
            line.extend(pack_samples(row, bpp))
        else:
            line.extend(bpp_pixels(row, bpp))
        while len(line) % 4:
            line.append(0)
        out.extend(line)
    return bytes(out)


def bpp_pixels(row, bpp):
    line = bytearray()
    for pixel in row:
        if bpp == 24:
            r, g, b = pixel
            line.extend((b, g, r))
        else:
            line.extend(pixel)  # already packed
    return line


def bmp_file(width, height, bpp, palette, pixels, top_down=False, compression=0, masks=b"",
             colors_used=None, core=False):
    if core:
        header = struct.pack("<IHHHH", 12, width, height, 1, bpp)
        table = b"".join(struct.pack("<BBB", b, g, r) for r, g, b in palette)
    else:
        used = len(palette) if colors_used is None else colors_used
        header = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bpp,
                             compression, len(pixels), 2835, 2835, used, 0)
        table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + len(header) + len(masks) + len(table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + header + masks + table + pixels


def make_bmps():
    w, h = 5, 3
    write("bmp1.bmp", bmp_file(w, h, 1, BITS_PALETTE, bmp_rows(BITS_REF, 1, False)))
    write("bmp4.bmp", bmp_file(w, h, 4, PALETTE, bmp_rows(REF_INDEX, 4, False)))
    full = PALETTE + [(0, 0, 0)] * (256 - len(PALETTE))
    write("bmp8.bmp", bmp_file(w, h, 8, full, bmp_rows(REF_INDEX, 8, False), colors_used=0))
    write("bmp8_topdown.bmp", bmp_file(w, h, 8, PALETTE, bmp_rows(REF_INDEX, 8, True), top_down=True))
    # The 12-byte header of OS/2 has no colour count: its table is always full.
    write("bmp8_core.bmp", bmp_file(w, h, 8, full, bmp_rows(REF_INDEX, 8, False), core=True))
    greys = [(i, i, i) for i in range(256)]
    write("bmp8_grey.bmp", bmp_file(w, h, 8, greys, bmp_rows(GREY_REF, 8, False)))
    write("bmp24.bmp", bmp_file(w, h, 24, [], bmp_rows(REF, 24, False)))
    write("bmp24_topdown.bmp", bmp_file(w, h, 24, [], bmp_rows(REF, 24, True), top_down=True))

    # 32 bits, plain: blue, green, red and an unused byte.
    plain32 = [[bytes((b, g, r, 0x7F)) for r, g, b in row] for row in REF]
    write("bmp32.bmp", bmp_file(w, h, 32, [], bmp_rows(plain32, 32, False)))
    # 32 bits with masks that put red in the low byte.
    masked32 = [[bytes((r, g, b, 0)) for r, g, b in row] for row in REF]
    masks = struct.pack("<III", 0x000000FF, 0x0000FF00, 0x00FF0000)
    write("bmp32_bitfields.bmp", bmp_file(w, h, 32, [], bmp_rows(masked32, 32, False), compression=3, masks=masks))
    # 16 bits, 5-5-5.
    plain16 = [[struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)) for r, g, b in row] for row in REF]
    write("bmp16.bmp", bmp_file(w, h, 16, [], bmp_rows(plain16, 16, False)))


# ---------------------------------------------------------------- PNG

def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def pack_samples(values, depth):
    if depth >= 8:
        size = depth // 8
        return b"".join(v.to_bytes(size, "big") for v in values)
    out = bytearray()
    per_byte = 8 // depth
    for i in range(0, len(values), per_byte):
        byte = 0
        for j, v in enumerate(values[i:i + per_byte]):
            byte |= v << (8 - depth * (j + 1))
        out.append(byte)
    return bytes(out)


def png_file(width, height, depth, colour_type, rows, extra=b"", interlaced=False):
    """rows: top-first lists of samples per pixel, flattened per row."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]

    def scanlines(sub_rows):
        return b"".join(b"\x00" + pack_samples(r, depth) for r in sub_rows)

    if interlaced:
        raw = b""
        for x0, y0, dx, dy in ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4),
                               (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)):
            sub = []
            for y in range(y0, height, dy):
                line = []
                for x in range(x0, width, dx):
                    line.extend(rows[y][x * channels:(x + 1) * channels])
                if line:
                    sub.append(line)
            raw += scanlines(sub)
    else:
        raw = scanlines(rows)
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 1 if interlaced else 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + extra +
            png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def plte(palette):
    return png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))


def make_pngs():
    w, h = 5, 3
    rgb = [[v for c in row for v in c] for row in REF]
    # Palette with transparency: black fully transparent, white half.
    trns = png_chunk(b"tRNS", bytes((0, 128)))
    write("png_palette.png", png_file(w, h, 8, 3, REF_INDEX, plte(PALETTE) + trns))
    write("png_palette2.png", png_file(w, h, 2, 3, QUAD_REF, plte(QUAD_PALETTE)))
    write("png_grey.png", png_file(w, h, 8, 0, GREY_REF))
    write("png_grey16.png", png_file(w, h, 16, 0, [[v * 257 for v in row] for row in GREY_REF]))
    write("png_grey_alpha.png", png_file(w, h, 8, 4,
                                         [[s for x, v in enumerate(row) for s in (v, ALPHA_BY_COLUMN[x])]
                                          for row in GREY_REF]))
    write("png_rgb16.png", png_file(w, h, 16, 2, [[v * 257 for v in row] for row in rgb]))
    write("png_rgba.png", png_file(w, h, 8, 6,
                                   [[s for x, c in enumerate(row) for s in (*c, ALPHA_BY_COLUMN[x])]
                                    for row in REF]))
    write("png_interlaced.png", png_file(w, h, 8, 2, rgb, interlaced=True))


# ---------------------------------------------------------------- GIF

def lzw_literals(indices, min_code_size=8):
    """LZW data that holds only literal codes, with a clear code every 128
    codes so that the code width stays min_code_size + 1."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    codes = []
    for i, v in enumerate(indices):
        if i % 128 == 0:
            codes.append(clear)
        codes.append(v)
    codes.append(end)
    bits, nbits, out = 0, 0, bytearray()
    for c in codes:
        bits |= c << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 0xFF)
    blocks = bytearray((min_code_size,))
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks.append(len(chunk))
        blocks.extend(chunk)
    blocks.append(0)
    return bytes(blocks)


def colour_table(palette, bits):
    entries = palette + [(0, 0, 0)] * ((1 << bits) - len(palette))
    return b"".join(bytes(c) for c in entries)


def gif_file(screen, frame, rows, palette, transparent=None, interlaced=False, background=0):
    sw, sh = screen
    left, top, fw, fh = frame
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", sw, sh, 0x80 | 0x30 | 3, background, 0)  # global table of 16
    out += colour_table(palette, 4)
    if transparent is not None:
        out += bytes((0x21, 0xF9, 4, 0x01, 0, 0, transparent, 0))
    out += b"\x2C" + struct.pack("<HHHHB", left, top, fw, fh, 0x40 if interlaced else 0)
    order = list(range(fh))
    if interlaced:
        order = ([y for y in range(0, fh, 8)] + [y for y in range(4, fh, 8)] +
                 [y for y in range(2, fh, 4)] + [y for y in range(1, fh, 2)])
    out += lzw_literals([v for y in order for v in rows[y]])
    # A second frame, which the reader ignores.
    out += b"\x2C" + struct.pack("<HHHHB", 0, 0, 1, 1, 0) + lzw_literals([1])
    out += b"\x3B"
    return bytes(out)


def make_gifs():
    write("gif_transparent.gif", gif_file((5, 3), (0, 0, 5, 3), REF_INDEX, PALETTE, transparent=0))
    tall = [[r % len(PALETTE)] * 3 for r in range(10)]
    write("gif_interlaced.gif", gif_file((3, 10), (0, 0, 3, 10), tall, PALETTE, interlaced=True))
    small = [[2, 3, 4], [5, 6, 7]]
    write("gif_offset.gif", gif_file((6, 5), (2, 1, 3, 2), small, PALETTE, background=9))


# ---------------------------------------------------------------- JPEG

def make_jpegs():
    # 16 x 16: red, green / blue, white quadrants; and four grey quadrants.
    quadrants = [RED, GREEN, BLUE, WHITE]
    greys = [0, 85, 170, 255]
    ppm = bytearray(b"P6 16 16 255\n")
    pgm = bytearray(b"P5 16 16 255\n")
    for y in range(16):
        for x in range(16):
            q = (y // 8) * 2 + x // 8
            ppm.extend(quadrants[q])
            pgm.append(greys[q])
    with tempfile.TemporaryDirectory() as folder:
        colour, grey = Path(folder) / "q.ppm", Path(folder) / "q.pgm"
        colour.write_bytes(ppm)
        grey.write_bytes(pgm)
        for name, options, source in (("jpeg_colour.jpg", [], colour),
                                      ("jpeg_progressive.jpg", ["-progressive"], colour),
                                      ("jpeg_grey.jpg", [], grey)):
            subprocess.run(["cjpeg", "-quality", "100", "-sample", "1x1", *options,
                            "-outfile", str(HERE / name), str(source)], check=True)


if __name__ == "__main__":
    make_bmps()
    make_pngs()
    make_gifs()
    make_jpegs()
