/*
 * Paints the canvas in layers, each over the one before: background colour, fitted picture,
 * objects, selection.
 */
#include "editing/ImageAreaView.h"

#include "editing/FilledRectObject.h"
#include "gdi/DC.h"
#include "pictures/PicturePreview.h"

CImageAreaView::CImageAreaView()
{
    SetBackgroundColor(CFilledRectObject::kCanvasColor);
}

CRect CImageAreaView::PictureRect() const
{
    const CDisplayPicture& picture = GetBackgroundPicture();
    if (picture.GetWidth() <= 0 || picture.GetHeight() <= 0) {
        return {};
    }
    // The casts cut off fractions, so a picture 801 wide at scale 0.5 gets a box 400 wide, which
    // FitPreviewRect then fits into the window.
    CSize box(static_cast<int>(picture.GetWidth() * m_scale), static_cast<int>(picture.GetHeight() * m_scale));
    return FitPreviewRect(WindowArea().Size(), box);
}

void CImageAreaView::Render(CDC& dc)
{
    dc.FillRect(WindowArea(), CBrush(GetBackgroundColor()));
    CRect picture = PictureRect();
    if (!picture.IsRectEmpty()) {
        GetBackgroundPicture().Draw(dc, picture);
    }
    DrawObjects(dc);
    DrawSelection(dc);
}
