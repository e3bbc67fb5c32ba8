/*
 * Converts colours, positions and sizes to schema elements, and a colour element back to a
 * COLORREF.
 */
#include "tourobjects/TourXml.h"

CColorType ColorElement(COLORREF color)
{
    CColorType element;
    element.AddRed(GetRValue(color));
    element.AddGreen(GetGValue(color));
    element.AddBlue(GetBValue(color));
    return element;
}

COLORREF ColorOf(const CColorType& element)
{
    // Red 255, green 128 and blue 0 give 0x0080FF, which ColorElement splits into the same three
    // numbers.
    return RGB(element.GetRed(), element.GetGreen(), element.GetBlue());
}

CLocationType PositionElement(int x, int y)
{
    CLocationType element;
    element.AddX(x);
    element.AddY(y);
    return element;
}

CSizeType SizeElement(int width, int height)
{
    CSizeType element;
    element.AddHeight(height);
    element.AddWidth(width);
    return element;
}
