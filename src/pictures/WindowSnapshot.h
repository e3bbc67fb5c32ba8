#pragma once

#include "base/CString.h"
#include "base/Size.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CBitmap;
class CDC;

// A window's picture saved as a JPEG file (the skin preview "_PREVIEW.SKP").
// The picture is what the window's view renders into a device context; it
// goes through a packed DIB and a temporary BMP file to the JPEG. Every
// surface here is true colour, so no palette is involved.

// DIB compressions, with the platform's values.
constexpr unsigned BI_RGB = 0;
constexpr unsigned BI_BITFIELDS = 3;

constexpr int kSnapshotJpegQuality = 95;

// The bitmap as a packed DIB: the 40-byte header (24 bits, 1 plane, the
// image size filled in), no colour table, and the rows bottom-up. Only BI_RGB
// is made; other compressions and a bitmap without pixels give nothing. A
// shortage of memory shows the out-of-memory box and gives nothing.
std::optional<std::vector<std::uint8_t>> DdbToDib(const CBitmap& bitmap, unsigned compression);

// Writes the packed DIB as a temporary BMP file (the 14-byte file header and
// the block) and saves that as a JPEG file at `path`, quality 95. The
// temporary file is always deleted. False for a block that is empty or no
// packed DIB, or when any file cannot be written.
bool WriteDibAsJpeg(const CString& path, std::span<const std::uint8_t> dib);

// Copies `windowSize` pixels from the origin of `source`, which holds the
// window's rendered picture, and writes them with WriteDibAsJpeg. When no
// bitmap of that size can be made: the out-of-memory box and false. False
// when the JPEG is not written.
bool SaveWindowAsJpeg(const CString& path, const CDC& source, CSize windowSize);
