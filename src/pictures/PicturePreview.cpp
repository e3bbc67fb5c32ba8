/*
 * Fits a picture into the preview pane and paints it there, clearing the background first so that
 * a hidden or unloaded picture leaves an empty pane.
 */
#include "pictures/PicturePreview.h"

#include "gdi/DC.h"
#include "gdi/SystemColors.h"
#include "pictures/DisplayPicture.h"

CRect FitPreviewRect(CSize pane, CSize picture)
{
    if (pane.cx <= 0 || pane.cy <= 0 || picture.cx <= 0 || picture.cy <= 0) {
        return {};
    }
    // The scale min(pane / picture) capped at 1, in integers so that a fit
    // side comes out exactly the pane's.
    const long long paneW = pane.cx, paneH = pane.cy, w = picture.cx, h = picture.cy;
    CSize drawn = picture;
    if (paneW < w || paneH < h) {
        // Compares the two ratios by cross-multiplying. A 400 x 300 picture in a 200 x 100 pane is
        // limited by height and drawn 133 x 100 at (33, 0).
        if (paneW * h <= paneH * w) {
            drawn = CSize(pane.cx, static_cast<int>(h * paneW / w));
        } else {
            drawn = CSize(static_cast<int>(w * paneH / h), pane.cy);
        }
    }
    return CRect(CPoint((pane.cx - drawn.cx) / 2, (pane.cy - drawn.cy) / 2), drawn);
}

void PaintPicturePreview(CDC& dc, CSize pane, const CDisplayPicture& picture, bool hidden)
{
    dc.FillRect(CRect(CPoint(0, 0), pane), CBrush(GetSysColor(COLOR_BTNFACE)));
    if (hidden || !picture.IsLoaded()) {
        return;
    }
    const CRect rect = FitPreviewRect(pane, CSize(picture.GetWidth(), picture.GetHeight()));
    // A 1000 x 1 picture in a 100 x 100 pane truncates to height 0 and is skipped.
    if (!rect.IsRectEmpty()) {
        picture.Draw(dc, rect);
    }
}
