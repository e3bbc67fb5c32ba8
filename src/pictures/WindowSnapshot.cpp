/*
 * Takes a window's rendered picture to a JPEG in stages: copied into a bitmap, encoded as BMP
 * bytes without their file header, written to a temporary file behind a rebuilt header, and
 * re-saved from there. A stage that fails gives false or an empty optional, and the stages after
 * it do not run.
 */
#include "pictures/WindowSnapshot.h"

#include "base/FileError.h"
#include "codecs/BmpCodec.h"
#include "gdi/DC.h"
#include "gdi/RasterOps.h"
#include "services/MessageBoxes.h"
#include "services/ResaveAsJpeg.h"
#include "services/TempFile.h"
#include "services/TempFileName.h"

#include <array>
#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Reads little-endian, so 28 00 00 00 in hex is 40. The top byte is widened to unsigned first,
// because shifting a value of 128 or more by 24 would not fit an int.
std::uint32_t ReadU32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteU32(std::uint8_t* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The file header of a BMP around the packed DIB; nothing when the block is
// no packed DIB (too short for its header and colour table).
std::optional<std::array<std::uint8_t, kFileHeaderSize>> BmpFileHeader(std::span<const std::uint8_t> dib)
{
    // The lower bound keeps the header reads below inside the block; the upper one keeps the size
    // plus 14 within the 32-bit size field.
    if (dib.size() < kInfoHeaderSize || dib.size() > 0xFFFFFFFFu - kFileHeaderSize) {
        return std::nullopt;
    }
    const std::uint32_t headerSize = ReadU32(dib.data());
    const unsigned bitCount = dib[14] | (dib[15] << 8);
    // Up to 8 bits a pixel a colour table of 4-byte entries precedes the pixels. For 8 bits that
    // is 40 + 4 * 256 = 1064, stored as 1078 once the file header is added; for 24 bits it is 40,
    // stored as 54.
    const std::size_t colours = bitCount <= 8 ? std::size_t{1} << bitCount : 0;
    const std::size_t bitsOffset = headerSize + 4 * colours;
    if (headerSize < kInfoHeaderSize || bitsOffset > dib.size()) {
        return std::nullopt;
    }
    // Zero-filled, so the reserved bytes 6 to 9 need no write of their own.
    std::array<std::uint8_t, kFileHeaderSize> header{};
    header[0] = 'B';
    header[1] = 'M';
    WriteU32(&header[2], static_cast<std::uint32_t>(dib.size() + kFileHeaderSize));
    WriteU32(&header[10], static_cast<std::uint32_t>(bitsOffset + kFileHeaderSize));
    return header;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool WriteBmpFile(const CString& path, std::span<const std::uint8_t> header, std::span<const std::uint8_t> dib)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.GetString(), "wb"));
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(header.data(), 1, header.size(), file.get()) == header.size() &&
                         std::fwrite(dib.data(), 1, dib.size(), file.get()) == dib.size();
    // Closed by hand, since buffered bytes may fail to reach the disk only now. The close stands
    // first so that it also runs after a failed write, and release() keeps the deleter from
    // closing again.
    return std::fclose(file.release()) == 0 && written;
}

} // namespace

std::optional<std::vector<std::uint8_t>> DdbToDib(const CBitmap& bitmap, unsigned compression)
{
    if (compression != BI_RGB || !bitmap.IsCreated()) {
        return std::nullopt;
    }
    try {
        const CDC dc(bitmap);
        std::vector<std::uint8_t> dib = EncodeBmp(dc.CopyToDib());
        if (dib.size() <= kFileHeaderSize) {
            return std::nullopt;
        }
        dib.erase(dib.begin(), dib.begin() + kFileHeaderSize);
        return dib;
    } catch (const std::bad_alloc&) {
        ShowOutOfMemoryMessage();
        return std::nullopt;
    }
}

bool WriteDibAsJpeg(const CString& path, std::span<const std::uint8_t> dib)
{
    const std::optional<std::array<std::uint8_t, kFileHeaderSize>> header = BmpFileHeader(dib);
    if (!header) {
        return false;
    }
    // Declared outside the try block because the file must last until the JPEG has been made from
    // it.
    std::optional<CTempFile> temporary;
    try {
        temporary.emplace(GetTempFileNameQM());
    } catch (const FileError&) {
        return false;
    }
    return WriteBmpFile(temporary->GetPath(), *header, dib) &&
           ResaveAsJpeg(temporary->GetPath(), path, kSnapshotJpegQuality) == EResaveResult::Saved;
}

bool SaveWindowAsJpeg(const CString& path, const CDC& source, CSize windowSize)
{
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&source, windowSize.cx, windowSize.cy)) {
        ShowOutOfMemoryMessage();
        return false;
    }
    {
        // The inner scope ends this context before DdbToDib opens its own on the same bitmap.
        CDC memory(bitmap);
        memory.BitBlt(0, 0, windowSize.cx, windowSize.cy, &source, 0, 0, SRCCOPY);
    }
    const std::optional<std::vector<std::uint8_t>> dib = DdbToDib(bitmap, BI_RGB);
    return dib && WriteDibAsJpeg(path, *dib);
}
