#pragma once

#include "base/CString.h"
#include "base/Rect.h"
#include "codecs/PictureData.h"
#include "codecs/PictureFormat.h"

#include <cstdint>
#include <optional>
#include <vector>

// The imaging kit: one picture in the bit depth and palette of its source,
// with the operations the publisher and the snapshot writer use to convert
// pictures. Failures are results (false, nothing); only running out of
// memory throws std::bad_alloc.
class CDC;

class CImage {
public:
    static constexpr int kDefaultJpegQuality = 75;

    // Loads a file: with PictureFormat::Any in the format its content shows,
    // with another format only as that format (a JPEG loaded as BMP fails).
    // A failed load leaves no picture.
    bool Load(const CString& path, PictureFormat format = PictureFormat::Any);

    // Makes the picture a copy of 24-bit pixels; false for an empty buffer.
    bool CreateFromBitmap(const CDibBuffer& bitmap);

    bool IsValid() const { return !m_picture.IsEmpty(); }
    int Width() const { return m_picture.Width(); }
    int Height() const { return m_picture.Height(); }
    int BitsPerPixel() const { return m_picture.BitsPerPixel(); }
    const CPictureData& Picture() const { return m_picture; }

    // A palette whose every entry has red, green and blue equal to its index.
    bool IsGrayScale() const { return m_picture.IsGrayScale(); }

    // Raises an indexed picture to 24 bits per pixel; false without a picture.
    bool RaiseTo24Bits();

    // 1 to 100; values outside are clamped.
    void SetJpegQuality(int quality);
    int GetJpegQuality() const { return m_jpegQuality; }

    // The picture encoded as a file in memory: JPEG at the quality set (a
    // grey-scale picture as a grey JPEG), or a 24-bit BMP. Nothing without a
    // picture, for another format, or when the encoder fails.
    std::optional<std::vector<std::uint8_t>> Encode(PictureFormat format) const;

    // Writes the picture as a JPEG file, whole or not at all; false without a
    // picture or when the file cannot be written.
    bool SaveJpeg(const CString& path) const;

    // Draws the picture stretched into a rectangle of the context (averaging
    // the pixels it covers when it shrinks, blending when it enlarges); an
    // alpha plane is not used. Nothing without a picture.
    void Draw(CDC& dc, const CRect& rect) const;

    // The 24-bit pixels; an empty buffer without a picture.
    CDibBuffer ToDibBuffer() const { return m_picture.ToDib24(); }

private:
    CPictureData m_picture;
    int m_jpegQuality = kDefaultJpegQuality;
};
