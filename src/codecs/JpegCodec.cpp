#include "codecs/JpegCodec.h"

#include "codecs/RowStore.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg reports errors through error_exit, which must not return: ours
// jumps back to the setjmp of the small function that called into the
// library. Those functions hold no C++ objects that need destruction, so the
// jump skips no destructor; everything they use is owned by their callers.

namespace {

// Data can claim a large picture in a few bytes; what libjpeg may allocate
// is bounded by what the data can hold. A file with several scans keeps one
// coefficient block (128 bytes) per 8 x 8 block of each component, and
// every block costs its first scan at least one bit (a Huffman code), so a
// real file never needs more than 1024 bytes per byte of data; the floor
// leaves room for the decoder's own buffers. (An arithmetic-coded file of a
// nearly flat picture can hold less and may be refused.) Only files with
// several scans need the coefficient buffer at all; a baseline file decodes
// in a few rows of blocks.
constexpr long kMemoryFloor = 16L << 20;
constexpr long kMemoryPerDataByte = 1024;
constexpr long kMemoryCeiling = 2L << 30;
// Each scan of a progressive file passes over the whole coefficient buffer;
// real encoders write a dozen or so.
constexpr int kMaxScans = 256;

long MemoryLimitFor(std::size_t dataBytes)
{
    const long perData = static_cast<long>(std::min<std::size_t>(dataBytes, kMemoryCeiling / kMemoryPerDataByte));
    return std::min(kMemoryCeiling, kMemoryFloor + perData * kMemoryPerDataByte);
}

struct JpegErrorManager {
    jpeg_error_mgr manager; // first, so that the library's pointer is ours too
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Warnings that mean the picture data is cut short or damaged: libjpeg goes
// on and fills what is missing with grey, but damaged data gives nothing
// here, so they end the decoding at once, as errors do. Extraneous bytes
// before a marker and unknown metadata leave the picture whole.
bool IsDamage(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_NOT_SEQUENTIAL: return true;
    default: return false;
    }
}

// Messages are not printed.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0 && IsDamage(info->err->msg_code)) {
        JumpOnError(info);
    }
}

// Called while the scans are read: a file with too many ends.
void CheckScanCount(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
        JumpOnError(info);
    }
}

void SetUpErrors(JpegErrorManager& error)
{
    jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOnError;
    error.manager.emit_message = OnMessage;
}

// A compress or decompress object with our error manager, destroyed with
// the library's function once created.
template <typename Info, void (*Destroy)(Info*)>
struct JpegObject {
    Info info{};
    JpegErrorManager error{};
    jpeg_progress_mgr progress{};
    bool created = false;
    JpegObject()
    {
        info.err = &error.manager;
        SetUpErrors(error);
        progress.progress_monitor = CheckScanCount;
    }
    ~JpegObject()
    {
        if (created) {
            Destroy(&info);
        }
    }
    JpegObject(const JpegObject&) = delete;
    JpegObject& operator=(const JpegObject&) = delete;
};
using JpegDecoder = JpegObject<jpeg_decompress_struct, jpeg_destroy_decompress>;
using JpegEncoder = JpegObject<jpeg_compress_struct, jpeg_destroy_compress>;

// Reads the headers and chooses the output: grey stays grey, colour comes
// out as blue, green, red, the order of the picture buffers.
bool ReadJpegHeader(JpegDecoder& d, const std::uint8_t* data, std::size_t size)
{
    if (setjmp(d.error.jump)) {
        return false;
    }
    jpeg_create_decompress(&d.info);
    d.created = true;
    d.info.mem->max_memory_to_use = MemoryLimitFor(size);
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.info, TRUE);
    if (d.info.jpeg_color_space == JCS_GRAYSCALE) {
        d.info.out_color_space = JCS_GRAYSCALE;
    } else if (d.info.num_components == 3) {
        d.info.out_color_space = JCS_EXT_BGR;
    } else {
        return false;
    }
    return true;
}

// Decodes row by row into the store, which commits memory as rows come;
// the bytes that pad each row are cleared.
bool ReadJpegRows(JpegDecoder& d, CRowStore& rows)
{
    if (setjmp(d.error.jump)) {
        return false;
    }
    jpeg_start_decompress(&d.info);
    const std::size_t used = static_cast<std::size_t>(d.info.output_width) * d.info.output_components;
    if (used > rows.RowBytes()) {
        return false;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = rows.NextRow();
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1) {
            return false;
        }
        std::memset(row + used, 0, rows.RowBytes() - used);
    }
    jpeg_finish_decompress(&d.info);
    return rows.IsComplete();
}

bool WriteJpeg(JpegEncoder& e, JSAMPROW* rows, int width, int height, bool grey, int quality, unsigned char** buffer,
               unsigned long* size)
{
    if (setjmp(e.error.jump)) {
        return false;
    }
    jpeg_create_compress(&e.info);
    e.created = true;
    jpeg_mem_dest(&e.info, buffer, size);
    e.info.image_width = static_cast<JDIMENSION>(width);
    e.info.image_height = static_cast<JDIMENSION>(height);
    e.info.input_components = grey ? 1 : 3;
    e.info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, quality, TRUE);
    jpeg_start_compress(&e.info, TRUE);
    while (e.info.next_scanline < e.info.image_height) {
        jpeg_write_scanlines(&e.info, rows + e.info.next_scanline, e.info.image_height - e.info.next_scanline);
    }
    jpeg_finish_compress(&e.info);
    return true;
}

} // namespace

std::optional<CPictureData> DecodeJpeg(std::span<const std::uint8_t> bytes)
{
    JpegDecoder decoder;
    if (bytes.empty() || !ReadJpegHeader(decoder, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    const long long width = decoder.info.image_width;
    const long long height = decoder.info.image_height;
    if (!CPictureData::SizeIsSupported(width, height)) {
        return std::nullopt;
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (decoder.info.out_color_space == JCS_GRAYSCALE) {
        CRowStore rows(static_cast<std::size_t>((w * 8 + 31) / 32 * 4), h);
        if (!ReadJpegRows(decoder, rows)) {
            return std::nullopt;
        }
        CPictureData picture(w, h, 8, CPictureData::GreyPalette(), rows.TakeBottomUp());
        return picture.IsEmpty() ? std::nullopt : std::optional<CPictureData>(std::move(picture));
    }
    CRowStore rows(static_cast<std::size_t>(CDibBuffer::StrideFor(w)), h);
    if (!ReadJpegRows(decoder, rows)) {
        return std::nullopt;
    }
    CDibBuffer pixels(w, h, rows.TakeBottomUp());
    if (pixels.IsEmpty()) {
        return std::nullopt;
    }
    return CPictureData(std::move(pixels));
}

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const CPictureData& picture, int quality)
{
    if (picture.IsEmpty()) {
        return std::nullopt;
    }
    const bool grey = picture.BitsPerPixel() == 8 && picture.IsGrayScale();
    CPictureData colour;
    const CPictureData* source = &picture;
    if (!grey && picture.BitsPerPixel() != 24) {
        colour = CPictureData(picture.ToDib24());
        source = &colour;
    }
    // The library reads the rows and never writes them.
    std::vector<JSAMPROW> rows(static_cast<std::size_t>(source->Height()));
    for (int y = 0; y < source->Height(); ++y) {
        rows[y] = const_cast<JSAMPROW>(source->TopRow(y));
    }

    JpegEncoder encoder;
    unsigned char* buffer = nullptr; // allocated and grown by the library with malloc
    unsigned long size = 0;
    const bool written = WriteJpeg(encoder, rows.data(), source->Width(), source->Height(), grey,
                                   std::clamp(quality, 1, 100), &buffer, &size);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
    if (!written) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(buffer, buffer + size);
}
