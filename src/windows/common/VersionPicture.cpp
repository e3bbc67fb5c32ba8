/*
 * Paints the picture first and the version text over it, in the font the caller hands in; an empty
 * picture is skipped, and the text then stands on whatever the dc already holds.
 */
#include "windows/common/VersionPicture.h"

#include "ui/ResourceSource.h"
#include "ui/UiBitmap.h"
#include "ui/WxText.h"
#include "windows/shell/ShellResourceIds.h"

#include <wx/dc.h>

wxFont MakeVersionFont()
{
    return wxFont(wxFontInfo(8).FaceName("Verdana"));
}

void DrawVersionPicture(wxDC& dc, const CUiBitmap& picture, const wxFont& font)
{
    if (!picture.IsEmpty())
        dc.DrawBitmap(picture.GetWx(), 0, 0);
    dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(ToWx(LoadUiString(IDS_VERSION_LABEL) + " " + LoadUiString(IDS_VERSION)), 379, 12);
}
