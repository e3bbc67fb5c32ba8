#pragma once

#include "base/CString.h"

// The description of a font. lfHeight in pixels: negative for the em height
// (the character height without internal leading), positive for the cell
// height (ascent + descent), 0 for the default size. lfWeight 0 is normal.
// lfPitchAndFamily chooses the generic fallback (FF_ROMAN serif, FF_SWISS
// sans-serif, FF_MODERN monospace) when the face is missing. Width,
// escapement, orientation, character set, precisions and quality are kept but
// do not change the drawing.
struct LOGFONT {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0;
    unsigned char lfItalic = 0;
    unsigned char lfUnderline = 0;
    unsigned char lfStrikeOut = 0;
    unsigned char lfCharSet = 0;
    unsigned char lfOutPrecision = 0;
    unsigned char lfClipPrecision = 0;
    unsigned char lfQuality = 0;
    unsigned char lfPitchAndFamily = 0;
    CString lfFaceName;
};
