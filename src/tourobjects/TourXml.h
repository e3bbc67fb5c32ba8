#pragma once

#include "base/Color.h"
#include "xml/SchemaClasses.h"

// The small elements that every hotspot and the compass write and read in
// the same way.

// Red, Green and Blue from bits 0-7, 8-15 and 16-23.
CColorType ColorElement(COLORREF color);
// Red | Green << 8 | Blue << 16, each masked to 8 bits.
COLORREF ColorOf(const CColorType& element);
// X, then Y.
CLocationType PositionElement(int x, int y);
// Height, then Width.
CSizeType SizeElement(int width, int height);

// Position, then Size, of the box, into an element that has both.
template <class Element>
void AddPlacement(Element& element, int x, int y, int width, int height)
{
    CLocationType position = PositionElement(x, y);
    element.AddPosition(position);
    CSizeType size = SizeElement(width, height);
    element.AddSize(size);
}
