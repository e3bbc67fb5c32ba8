/*
 * Changes the picture and colours of a static control. Colours apply to whatever window is
 * attached, pictures only to a wxStaticBitmap; other cases are ignored without notice.
 */
#include "ui/Static.h"

#include <wx/statbmp.h>

namespace {

wxColour ToColour(COLORREF color)
{
    // COLORREF packs the three channels into one integer, so they are taken apart for wxColour.
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace

void CStatic::SetBitmap(const CUiBitmap& bitmap)
{
    if (auto* picture = dynamic_cast<wxStaticBitmap*>(GetWx()))
        picture->SetBitmap(bitmap.GetWx());
}

void CStatic::SetTextColor(COLORREF color)
{
    if (GetWx())
        GetWx()->SetForegroundColour(ToColour(color));
}

void CStatic::SetBkColor(COLORREF color)
{
    if (GetWx())
        GetWx()->SetBackgroundColour(ToColour(color));
}
