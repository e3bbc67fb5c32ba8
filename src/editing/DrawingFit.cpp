#include "editing/DrawingFit.h"

#include "surface/Drawing.h"

void CDrawingFit::Shrink(CDrawing* drawing, float scale)
{
    if (!drawing || (IsShrunk(drawing) && scale == m_scale)) {
        return;
    }
    RestoreAny();
    if (!(scale < 1.0f) || !(scale > 0.0f)) {
        return;
    }
    drawing->Zoom(scale);
    m_drawing = drawing;
    m_scale = scale;
}

void CDrawingFit::Restore(const CDrawing* drawing)
{
    if (IsShrunk(drawing)) {
        RestoreAny();
    }
}

void CDrawingFit::RestoreAny()
{
    if (!m_drawing) {
        return;
    }
    // Exactly the earlier bounds when nothing changed while shrunk (Zoom
    // keeps a snapshot); the edits grown by the same factor otherwise.
    m_drawing->Zoom(1.0f / m_scale);
    m_drawing = nullptr;
    m_scale = 1.0f;
}
