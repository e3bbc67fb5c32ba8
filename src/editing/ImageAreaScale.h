#pragma once

#include "base/Rect.h"
#include "base/Size.h"
#include "editing/PropertyDialogResults.h"

// The image area dialog's arithmetic: the tour window shrunk (never
// enlarged) to fit the dialog's area and centred in it, and the image area
// between tour-window pixels and the shrunk canvas. Both directions scale
// every number and round, and a number whose part of the rectangle was not
// changed on the canvas comes back exactly as it went in.
class CImageAreaScale {
public:
    CImageAreaScale(CSize area, CSize tourWindow);

    double GetScale() const { return m_scale; }
    // The canvas in the area's coordinates: centred (integer halves of the
    // spare room), the tour window's size times the scale.
    const CRect& GetCanvasRect() const { return m_canvas; }

    // The area's rectangle on the canvas.
    CRect ToCanvas(const CImageArea& area) const;
    // The area's numbers for its rectangle on the canvas: each number of
    // `original` whose edge or size is still where ToCanvas put it, the
    // others scaled back and rounded. Path and colour come from `original`.
    CImageArea FromCanvas(const CRect& shown, const CImageArea& original) const;

private:
    double m_scale = 1;
    double m_scaleX = 1;
    double m_scaleY = 1;
    CRect m_canvas;
};
