#include "platform/ui/WxBitmap.h"

#include "platform/ui/ResourceSource.h"

#include <wx/log.h>
#include <wx/mstream.h>

namespace {

void EnsureImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF)) wxImage::AddHandler(new wxGIFHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_CUR)) wxImage::AddHandler(new wxCURHandler);
    // The BMP handler is always there.
}

CWxBitmap FromPicture(const CPictureResource* picture)
{
    return picture ? CWxBitmap::FromBytes(picture->bytes) : CWxBitmap();
}

}  // namespace

wxImage DecodePicture(const std::string& bytes)
{
    EnsureImageHandlers();
    if (bytes.empty()) return wxImage();
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxLogNull quiet;   // a picture that does not decode is reported by the result, not a log box
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY)) return wxImage();
    return image;
}

CWxBitmap CWxBitmap::Load(int id)
{
    return FromPicture(FindPictureResource("bitmap", id));
}

CWxBitmap CWxBitmap::Load(const std::string& name)
{
    return FromPicture(FindPictureResource("bitmap", name));
}

CWxBitmap CWxBitmap::LoadIcon(int id, int size)
{
    const CPictureResource* picture = FindPictureResource("icon", id);
    if (!picture) return {};
    wxImage image = DecodePicture(picture->bytes);
    if (!image.IsOk()) return {};
    if (size > 0 && (image.GetWidth() != size || image.GetHeight() != size)) {
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    }
    return CWxBitmap(wxBitmap(image));
}

CWxBitmap CWxBitmap::FromBytes(const std::string& bytes)
{
    wxImage image = DecodePicture(bytes);
    return image.IsOk() ? CWxBitmap(wxBitmap(image)) : CWxBitmap();
}

CSize CWxBitmap::GetSize() const
{
    return IsEmpty() ? CSize() : CSize(m_bitmap.GetWidth(), m_bitmap.GetHeight());
}
