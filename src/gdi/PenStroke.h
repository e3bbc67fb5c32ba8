#pragma once

#include "base/Point.h"
#include "gdi/Pen.h"
#include "gdi/Raster.h"

#include <vector>

// Draws lines with a pen by the platform's rules: a cosmetic pen (width 0 or
// 1) draws one pixel per step of the line, without antialiasing, and leaves
// out the line's last pixel; a dotted cosmetic pen draws 3 pixels on and 3
// off, its gaps in the background colour when the background is opaque and
// untouched when it is transparent; a wider pen draws the whole line, each
// pixel of it stamped with a disc of the pen's width (square up to width 3)
// whose centre lies width / 2 pixels right of and below its top left.
class CPenStroke {
public:
    CPenStroke(CRaster& raster, const CPen& pen, bool opaqueBackground, COLORREF backgroundColor);

    bool DrawsNothing() const;
    // One line; the dot pattern starts afresh.
    void Line(CPoint from, CPoint to);
    // A closed figure through the points; the dot pattern runs on around it.
    void ClosedFigure(const std::vector<CPoint>& points);

private:
    void Segment(CPoint from, CPoint to);
    void Step(int x, int y, int patternPosition);

    CRaster& m_raster;
    CPen m_pen;
    bool m_opaque;
    COLORREF m_background;
    bool m_cosmetic;
    bool m_dotted;
    int m_patternPosition = 0;   // of the dot pattern at the next segment's start
    std::vector<CPoint> m_stamp; // pixel offsets of the wide pen's disc
};
