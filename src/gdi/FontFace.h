#pragma once

#include "base/CString.h"
#include "gdi/CairoHandles.h"
#include "gdi/LogFont.h"

// The resolved face of a font: the pango description at its em size in
// pixels and the font's metrics in whole pixels, as the drawing layer lays
// text out with them. The cell height (ascent + descent) is the height of
// every text extent, as the platform measures it.
class CFontFace {
public:
    explicit CFontFace(const LOGFONT& description);

    const LOGFONT& Description() const { return m_description; }
    const PangoFontDescription* PangoDescription() const { return m_pango.get(); }
    const CString& ResolvedFamily() const { return m_family; }

    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int Height() const { return m_ascent + m_descent; }
    int InternalLeading() const { return m_internalLeading; }
    int ExternalLeading() const { return m_externalLeading; }
    int AverageCharWidth() const { return m_averageCharWidth; }
    // The top of the underline and of the strike-out line, in pixels below
    // the cell's top, and their thickness.
    int UnderlineTop() const { return m_underlineTop; }
    int StrikeOutTop() const { return m_strikeOutTop; }
    int LineThickness() const { return m_lineThickness; }

private:
    void Measure(PangoContext* context, int emUnits);

    LOGFONT m_description;
    PangoFontDescriptionPtr m_pango;
    CString m_family;
    int m_ascent = 0;
    int m_descent = 0;
    int m_internalLeading = 0;
    int m_externalLeading = 0;
    int m_averageCharWidth = 0;
    int m_underlineTop = 0;
    int m_strikeOutTop = 0;
    int m_lineThickness = 1;
};

// A pango context of the calling thread's font map with the options every text of the
// drawing layer uses: greyscale antialiasing, slight hinting, metrics rounded
// to whole pixels, 96 dots per inch.
PangoContextPtr CreateTextContext();
