#pragma once

#include "base/Size.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <string>

// Decodes the bytes of a picture resource (PNG, GIF's first frame, BMP,
// ICO); an invalid image when they do not decode.
wxImage DecodeWxImage(const std::string& bytes);

// A picture ready to show: a bitmap, button or tool-bar picture, or an icon.
// Missing or undecodable resources give an empty bitmap, which leaves the
// control without a picture.
class CUiBitmap {
public:
    CUiBitmap() = default;
    explicit CUiBitmap(const wxBitmap& bitmap) : m_bitmap(bitmap) {}

    // Bitmap resource by id or by name ("SORTCU").
    static CUiBitmap Load(int id);
    static CUiBitmap Load(const std::string& name);
    // Icon resource `id`, scaled to size x size when size > 0.
    static CUiBitmap LoadIcon(int id, int size = 0);
    static CUiBitmap FromBytes(const std::string& bytes);

    bool IsEmpty() const { return !m_bitmap.IsOk(); }
    CSize GetSize() const;
    const wxBitmap& GetWx() const { return m_bitmap; }

private:
    wxBitmap m_bitmap;
};
