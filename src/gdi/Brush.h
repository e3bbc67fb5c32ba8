#pragma once

#include "base/Color.h"
#include "gdi/LogBrush.h"

// A brush: solid in one colour, or null (hollow), which fills nothing. A
// brush is a value: a device context keeps its own copy of the brush
// selected. A default-constructed brush holds no brush; selecting it changes
// nothing.
class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    bool CreateSolidBrush(COLORREF color);
    // A solid brush of a system colour (GetSysColor).
    bool CreateSysColorBrush(int index);
    // BS_SOLID and BS_NULL; false for any other style.
    bool CreateBrushIndirect(const LOGBRUSH& description);
    // WHITE_BRUSH, BLACK_BRUSH or NULL_BRUSH (HOLLOW_BRUSH); false otherwise.
    bool CreateStockObject(int index);
    void DeleteObject() { m_created = false; }

    bool IsCreated() const { return m_created; }
    bool IsHollow() const { return m_hollow; }
    COLORREF GetColor() const { return m_color; }

    bool operator==(const CBrush&) const = default;

private:
    bool m_created = false;
    bool m_hollow = false;
    COLORREF m_color = 0;
};
