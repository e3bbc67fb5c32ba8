/*
 * Turns picture bytes from the resource source into wxImage and wxBitmap objects. The loaders go
 * through DecodeWxImage, and a missing resource or a failed decode ends as an empty CUiBitmap and
 * not as an error.
 */
#include "ui/UiBitmap.h"

#include "ui/ResourceSource.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace {

void EnsureImageHandlers()
{
    // wxImage keeps one list of handlers for the whole program and owns them, so each is added
    // only if it is not there yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_CUR))
        wxImage::AddHandler(new wxCURHandler);
    // The BMP handler is always there.
}

CUiBitmap FromPicture(const CPictureResource* picture)
{
    return picture ? CUiBitmap::FromBytes(picture->bytes) : CUiBitmap();
}

} // namespace

wxImage DecodeWxImage(const std::string& bytes)
{
    EnsureImageHandlers();
    if (bytes.empty())
        return wxImage();
    // The stream reads straight from the string's memory without a copy, so `bytes` must stay
    // unchanged until LoadFile is done.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxLogNull quiet; // a picture that does not decode is reported by the result, not a log box
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY))
        return wxImage();
    return image;
}

CUiBitmap CUiBitmap::Load(int id)
{
    return FromPicture(FindPictureResource("bitmap", id));
}

CUiBitmap CUiBitmap::Load(const std::string& name)
{
    return FromPicture(FindPictureResource("bitmap", name));
}

CUiBitmap CUiBitmap::LoadIcon(int id, int size)
{
    const CPictureResource* picture = FindPictureResource("icon", id);
    if (!picture)
        return {};
    wxImage image = DecodeWxImage(picture->bytes);
    if (!image.IsOk())
        return {};
    // Both sides become `size`, whatever the proportions were: with size 16 a 32 x 24 picture
    // becomes 16 x 16. A picture that already fits is not resampled.
    if (size > 0 && (image.GetWidth() != size || image.GetHeight() != size)) {
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    }
    return CUiBitmap(wxBitmap(image));
}

CUiBitmap CUiBitmap::FromBytes(const std::string& bytes)
{
    wxImage image = DecodeWxImage(bytes);
    return image.IsOk() ? CUiBitmap(wxBitmap(image)) : CUiBitmap();
}

CSize CUiBitmap::GetSize() const
{
    return IsEmpty() ? CSize() : CSize(m_bitmap.GetWidth(), m_bitmap.GetHeight());
}
