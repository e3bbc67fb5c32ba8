/*
 * Holds equally sized pictures in a wxImageList, either cut from a strip or scaled from one
 * picture. Create has to succeed first: before that, both Add overloads return -1 and the list
 * reads as empty. It also sets m_size, the cell size both overloads work to.
 */
#include "ui/ImageList.h"

#include <wx/imaglist.h>

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

bool CImageList::Create(int cx, int cy, int initial)
{
    if (cx <= 0 || cy <= 0)
        return false;
    m_list = std::make_unique<wxImageList>(cx, cy, true, initial);
    m_size = CSize(cx, cy);
    return true;
}

int CImageList::Add(const CUiBitmap& strip, COLORREF mask)
{
    if (!m_list || strip.IsEmpty())
        return -1;
    wxImage image = strip.GetWx().ConvertToImage();
    image.SetMaskColour(static_cast<unsigned char>(GetRValue(mask)), static_cast<unsigned char>(GetGValue(mask)),
                        static_cast<unsigned char>(GetBValue(mask)));
    // Leftover pixels are dropped: a 50 pixel strip with 16 pixel cells gives 3 pictures. A strip
    // narrower than one cell gives none, and the result stays -1.
    const int count = image.GetWidth() / m_size.cx;
    int first = -1;
    for (int i = 0; i < count; ++i) {
        wxImage part = image.GetSubImage(wxRect(i * m_size.cx, 0, m_size.cx, std::min(m_size.cy, image.GetHeight())));
        // A strip lower than the cell is padded at the bottom.
        if (part.GetHeight() < m_size.cy)
            part.Resize(wxSize(m_size.cx, m_size.cy), wxPoint(0, 0));
        const int index = m_list->Add(wxBitmap(part));
        if (first < 0)
            first = index;
    }
    return first;
}

int CImageList::Add(const CUiBitmap& picture)
{
    if (!m_list || picture.IsEmpty())
        return -1;
    wxImage image = picture.GetWx().ConvertToImage();
    if (image.GetWidth() != m_size.cx || image.GetHeight() != m_size.cy) {
        image.Rescale(m_size.cx, m_size.cy, wxIMAGE_QUALITY_HIGH);
    }
    return m_list->Add(wxBitmap(image));
}

int CImageList::GetImageCount() const
{
    return m_list ? m_list->GetImageCount() : 0;
}

CUiBitmap CImageList::GetBitmap(int index) const
{
    if (!m_list || index < 0 || index >= m_list->GetImageCount())
        return {};
    return CUiBitmap(m_list->GetBitmap(index));
}
