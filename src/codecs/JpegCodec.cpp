#include "codecs/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg reports errors through error_exit, which must not return: ours
// jumps back to the setjmp of the small function that called into the
// library. Those functions hold no C++ objects that need destruction, so the
// jump skips no destructor; everything they use is owned by their callers.

namespace {

struct JpegErrorManager {
    jpeg_error_mgr manager; // first, so that the library's pointer is ours too
    std::jmp_buf jump;
    bool truncated;
};

[[noreturn]] void JumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Warnings are not printed; data that ends early is remembered, since the
// library would otherwise fill the rest of the picture with grey.
void NoteWarning(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        reinterpret_cast<JpegErrorManager*>(info->err)->truncated = true;
    }
}

void SetUpErrors(JpegErrorManager& error)
{
    jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOnError;
    error.manager.emit_message = NoteWarning;
    error.truncated = false;
}

// A compress or decompress object with our error manager, destroyed with
// the library's function once created.
template <typename Info, void (*Destroy)(Info*)>
struct JpegObject {
    Info info{};
    JpegErrorManager error{};
    bool created = false;
    JpegObject()
    {
        info.err = &error.manager;
        SetUpErrors(error);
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

// Decodes into rows given top row first.
bool ReadJpegRows(JpegDecoder& d, JSAMPROW* rows)
{
    if (setjmp(d.error.jump)) {
        return false;
    }
    jpeg_start_decompress(&d.info);
    while (d.info.output_scanline < d.info.output_height) {
        const JDIMENSION read =
            jpeg_read_scanlines(&d.info, rows + d.info.output_scanline, d.info.output_height - d.info.output_scanline);
        if (read == 0) {
            return false;
        }
    }
    jpeg_finish_decompress(&d.info);
    return !d.error.truncated;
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
    const bool grey = decoder.info.out_color_space == JCS_GRAYSCALE;
    std::vector<JSAMPROW> rows(static_cast<std::size_t>(height));
    if (grey) {
        CPictureData picture(static_cast<int>(width), static_cast<int>(height), 8, CPictureData::GreyPalette());
        for (int y = 0; y < picture.Height(); ++y) {
            rows[y] = picture.TopRow(y);
        }
        if (!ReadJpegRows(decoder, rows.data())) {
            return std::nullopt;
        }
        return picture;
    }
    // Colour pictures are decoded straight into a buffer that is not cleared
    // first, so that a large panorama's memory is touched once.
    CDibBuffer pixels(static_cast<int>(width), static_cast<int>(height), CDibBuffer::Uninitialized{});
    for (int y = 0; y < pixels.Height(); ++y) {
        rows[y] = pixels.TopRow(y);
    }
    if (!ReadJpegRows(decoder, rows.data())) {
        return std::nullopt;
    }
    pixels.ClearRowPadding();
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
