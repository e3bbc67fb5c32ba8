#pragma once

#include "base/Color.h"

// A pen: style (PS_SOLID, PS_DOT, PS_NULL), width in pixels and colour. Width
// 0 is the cosmetic pen, exactly one pixel wide; a dotted pen is dotted only
// up to width 1 and solid when wider. A pen is a value: a device context keeps
// its own copy of the pen selected, so a pen may be destroyed while selected.
// A default-constructed pen holds no pen; selecting it changes nothing.
class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    // A negative width is taken as 0; an unknown style draws solid.
    bool CreatePen(int style, int width, COLORREF color);
    // WHITE_PEN, BLACK_PEN or NULL_PEN; false for any other index.
    bool CreateStockObject(int index);
    void DeleteObject() { m_created = false; }

    bool IsCreated() const { return m_created; }
    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    COLORREF GetColor() const { return m_color; }

    bool operator==(const CPen&) const = default;

private:
    bool m_created = false;
    int m_style = 0;
    int m_width = 0;
    COLORREF m_color = 0;
};
