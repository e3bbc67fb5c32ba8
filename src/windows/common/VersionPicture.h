#pragma once

#include <wx/font.h>

class CUiBitmap;
class wxDC;

// The picture of the splash window and the about box: bitmap 221 at the
// origin at its own size, with string 62776, a blank and string 62727 over
// it at (379, 12) in the 8-point Verdana font on a transparent background.
wxFont MakeVersionFont();
void DrawVersionPicture(wxDC& dc, const CUiBitmap& picture, const wxFont& font);
