/*
 * Refills the rows from the drawing's first object; without a drawing or object nothing happens.
 */
#include "editing/ImageAreaSelectTool.h"

#include "surface/DrawObject.h"
#include "surface/Drawing.h"

void CImageAreaSelectTool::OnChanged()
{
    if (m_drawing) {
        if (CDrawObject* rect = m_drawing->GetFirst()) {
            rect->FillProperties();
        }
    }
}
