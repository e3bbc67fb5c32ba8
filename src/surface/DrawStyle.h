#pragma once

#include "base/Color.h"
#include "gdi/Brush.h"
#include "gdi/Font.h"
#include "gdi/Pen.h"

// The colour argument of the drawing operations that stands for the style's
// own colour.
constexpr COLORREF kStyleColor = 0xFFFFFFFF;

// The defaults of the drawing operations when a caller gives no colour or no
// font: the default font description (Times New Roman, 10 points, normal
// weight), black text, a black cosmetic solid pen and a solid white brush.
// One object for the process, made at its first use.
class CDrawStyle {
public:
    static const CDrawStyle& Get();

    const CFont& GetFont() const { return m_font; }
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetPenColor() const { return m_penColor; }
    const CPen& GetPen() const { return m_pen; }
    const CBrush& GetBrush() const { return m_brush; }

    CDrawStyle(const CDrawStyle&) = delete;
    CDrawStyle& operator=(const CDrawStyle&) = delete;

private:
    CDrawStyle();

    CFont m_font;
    COLORREF m_textColor = 0;
    COLORREF m_penColor = 0;
    CPen m_pen;
    CBrush m_brush;
};
