#pragma once

#include "base/Color.h"
#include "base/Rect.h"
#include "gdi/CairoHandles.h"
#include "gdi/FontFace.h"
#include "gdi/Raster.h"

#include <string_view>
#include <vector>

// One line of text in one font, shaped by pango: its advance width, and its
// glyphs drawn into a raster with the top of the font's cell at a given
// point (the baseline lies the font's ascent below it). Underline and
// strike-out lines are drawn whole pixels thick, without antialiasing, as
// the platform draws them. Line breaks in the text do not break the line.
class CTextRun {
public:
    // Byte ranges [first, last) of the text that are drawn underlined, in
    // addition to the font's own underline.
    struct Range {
        int first = 0;
        int last = 0;
    };

    CTextRun(PangoContext* context, const CFontFace& face, std::string_view text,
             const std::vector<Range>& underlined = {});

    int Width() const { return m_width; }
    int Height() const { return m_face.Height(); }

    // Draws the glyphs (never a background) with the cell's top left at
    // (left, top); the raster's clip applies.
    void Draw(CRaster& raster, int left, int top, COLORREF color) const;

private:
    // A horizontal line under or through the glyphs, relative to the cell's
    // top left.
    struct Stroke {
        int x0 = 0;
        int x1 = 0;
        int top = 0;
    };

    void AddStroke(int first, int last, int top);

    const CFontFace& m_face;
    PangoLayoutPtr m_layout;
    int m_width = 0;
    int m_logicalX = 0; // where pango's cell starts, from the pen position
    CRect m_ink;        // relative to the cell's top left
    std::vector<Stroke> m_strokes;
};
