/*
 * Looks up a fixed colour by index; names that share a value, such as COLOR_3DFACE and
 * COLOR_BTNFACE, share a case.
 */
#include "gdi/SystemColors.h"

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_BTNFACE: return RGB(212, 208, 200);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(64, 64, 64);
    case COLOR_3DLIGHT: return RGB(212, 208, 200);
    default: return 0;
    }
}
