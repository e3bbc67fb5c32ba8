#include "ui/Cursor.h"

#include "ui/ResourceSource.h"
#include "ui/UiBitmap.h"

CCursor CCursor::Standard(EStandardCursor kind)
{
    switch (kind) {
    case EStandardCursor::Arrow: return CCursor(wxCursor(wxCURSOR_ARROW));
    case EStandardCursor::Cross: return CCursor(wxCursor(wxCURSOR_CROSS));
    case EStandardCursor::Hand: return CCursor(wxCursor(wxCURSOR_HAND));
    case EStandardCursor::SizeWE: return CCursor(wxCursor(wxCURSOR_SIZEWE));
    case EStandardCursor::SizeNS: return CCursor(wxCursor(wxCURSOR_SIZENS));
    case EStandardCursor::SizeNWSE: return CCursor(wxCursor(wxCURSOR_SIZENWSE));
    case EStandardCursor::SizeNESW: return CCursor(wxCursor(wxCURSOR_SIZENESW));
    case EStandardCursor::SizeAll: return CCursor(wxCursor(wxCURSOR_SIZING));
    case EStandardCursor::IBeam: return CCursor(wxCursor(wxCURSOR_IBEAM));
    case EStandardCursor::Wait: return CCursor(wxCursor(wxCURSOR_WAIT));
    case EStandardCursor::No: return CCursor(wxCursor(wxCURSOR_NO_ENTRY));
    }
    return {};
}

CCursor CCursor::Load(int id)
{
    const CPictureResource* picture = FindPictureResource("cursor", id);
    if (!picture)
        return {};
    return FromBytes(picture->bytes, picture->hotSpot.x, picture->hotSpot.y);
}

CCursor CCursor::FromBytes(const std::string& bytes, int hotX, int hotY)
{
    wxImage image = DecodeWxImage(bytes);
    if (!image.IsOk())
        return {};
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotX);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotY);
    return CCursor(wxCursor(image));
}
