/*
 * Holds one picture and passes it between files, 24-bit buffers and a device context. Loading or
 * creating replaces the picture, and drawing and encoding then read it in whatever depth it has,
 * converting a temporary copy where 24 bits are needed. The JPEG quality is kept apart from the
 * picture, so it survives a new load.
 */
#include "codecs/Image.h"

#include "base/AtomicFileWriter.h"
#include "base/FileError.h"
#include "codecs/BmpCodec.h"
#include "codecs/FileBytes.h"
#include "codecs/JpegCodec.h"
#include "codecs/PictureDecoder.h"
#include "gdi/DC.h"

#include <algorithm>
#include <string_view>

bool CImage::Load(const CString& path, PictureFormat format)
{
    // Dropped before the file is read, so that either early return leaves the object empty instead
    // of showing the previous picture.
    m_picture = CPictureData();
    const std::optional<CMeteredBlock> bytes = ReadFileBytes(path.str());
    if (!bytes) {
        return false;
    }
    std::optional<CPictureData> picture = DecodePicture(*bytes, format);
    if (!picture) {
        return false;
    }
    m_picture = std::move(*picture);
    return true;
}

bool CImage::CreateFromBitmap(const CDibBuffer& bitmap)
{
    m_picture = CPictureData(bitmap.Clone());
    return IsValid();
}

bool CImage::RaiseTo24Bits()
{
    m_picture.ConvertTo24Bits();
    return IsValid();
}

void CImage::SetJpegQuality(int quality)
{
    m_jpegQuality = std::clamp(quality, 1, 100);
}

std::optional<std::vector<std::uint8_t>> CImage::Encode(PictureFormat format) const
{
    if (!IsValid()) {
        return std::nullopt;
    }
    switch (format) {
    case PictureFormat::Jpeg: return EncodeJpeg(m_picture, m_jpegQuality);
    case PictureFormat::Bmp: return EncodeBmp(m_picture.ToDib24());
    default: return std::nullopt;
    }
}

bool CImage::SaveJpeg(const CString& path) const
{
    // Encoding finishes in memory before the file is touched, so a failed encode writes nothing.
    const std::optional<std::vector<std::uint8_t>> jpeg = Encode(PictureFormat::Jpeg);
    if (!jpeg) {
        return false;
    }
    try {
        WriteFileAtomically(path.str(), {reinterpret_cast<const char*>(jpeg->data()), jpeg->size()});
    } catch (const FileError&) {
        return false;
    }
    return true;
}

void CImage::Draw(CDC& dc, const CRect& rect) const
{
    if (!IsValid() || rect.IsRectEmpty()) {
        return;
    }
    // A 24-bit picture is drawn from its own buffer; an indexed one is converted anew on each
    // call, which RaiseTo24Bits avoids for repeated drawing.
    if (m_picture.BitsPerPixel() == 24) {
        dc.StretchDib(m_picture.TrueColourPixels(), rect, DibFilter::Good);
    } else {
        dc.StretchDib(m_picture.ToDib24(), rect, DibFilter::Good);
    }
}
