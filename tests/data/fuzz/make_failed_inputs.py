#!/usr/bin/env python3
"""Writes the hand-made hostile inputs that once cost gigabytes or were
accepted though damaged, into the "failed" folder of their fuzz target. The
fuzz replay and the hostile-input tests read the committed output, so this
runs only when an input is added. Standard library only; the pictures are
the committed codec fixtures with their headers changed.
"""
import io
import struct
import zipfile
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
CODECS = HERE.parent / "codecs"


def write(target, name, data):
    folder = HERE / target / "failed"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


# A PNG whose header claims 16384 x 16384 RGBA (2^28 pixels) and whose pixel
# data ends after a few bytes: 69 bytes that cost 1.8 GB when the picture and
# its samples were allocated from the header.
png = (CODECS / "png_rgba.png").read_bytes()
ihdr = struct.pack(">IIBBBBB", 16384, 16384, 8, 6, 0, 0, 0)
idat = zlib.compress(b"\0" * 4096)
bomb = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", idat)
write("picture_png", "truncated-16384x16384.png", bomb[:69])

# The 539-byte progressive fixture with its frame header claiming 16384 x
# 16384: its scans hold one block, so every later block ends "premature",
# which libjpeg only warns about; the coefficient buffer alone was 1.5 GB and
# the grey picture was accepted.
jpeg = bytearray((CODECS / "jpeg_progressive.jpg").read_bytes())
sof = jpeg.index(b"\xff\xc2")
jpeg[sof + 5 : sof + 9] = struct.pack(">HH", 16384, 16384)
write("picture_jpeg", "progressive-16384x16384.jpg", bytes(jpeg))

# The baseline fixture with its scan cut in half and an end marker after it:
# libjpeg only warns ("premature end of data segment") and fills grey.
jpeg = (CODECS / "jpeg_colour.jpg").read_bytes()
scan = jpeg.index(b"\xff\xda")
data = scan + 2 + struct.unpack(">H", jpeg[scan + 2 : scan + 4])[0]
cut = data + (len(jpeg) - 2 - data) // 2
write("picture_jpeg", "scan-cut-short-with-eoi.jpg", jpeg[:cut] + b"\xff\xd9")

# 35 bytes: a 1 x 1 screen whose only frame is 1 x 1 at (16383, 16383). The
# canvas grew to 16384 x 16384 with an alpha plane, and through CPicture the
# picture cost 1.3 GB.
gif = b"GIF89a" + struct.pack("<HHBBB", 1, 1, 0, 0, 0)
gif += b"\x2c" + struct.pack("<HHHHB", 16383, 16383, 1, 1, 0x80)  # local table of 2
gif += b"\0\0\0\xff\xff\xff"
gif += b"\x02\x02\x44\x01\x00\x3b"  # one pixel of index 0, end of data, trailer
write("picture_gif", "frame-past-a-1x1-screen.gif", gif)

# A 65 KB language library that names one 64 MB entry (a PNG signature and
# zeros) for twenty bitmaps: each was inflated again, 1.3 GB in all.
entry = b"\x89PNG\r\n\x1a\n" + b"\0" * ((64 << 20) - 8)
resources = "<resources language=\"Bomb\">" + "".join(
    '<bitmap id="%d" file="big.png"/>' % (300 + i) for i in range(20)) + "</resources>"
archive = io.BytesIO()
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    z.writestr("resources.xml", resources)
    z.writestr("big.png", entry)
write("library_file", "one-entry-named-twenty-times.lang", archive.getvalue())
