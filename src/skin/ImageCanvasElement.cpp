/*
 * Puts the size of the background picture on the page's panel; the size is worked out anew at each
 * fill and not stored, so a changed background shows after the next FillProperties.
 */
#include "skin/ImageCanvasElement.h"

#include "props/PropertyCategoryItem.h"
#include "props/PropertyPanelInterface.h"
#include "res/ResourceLibrary.h"
#include "skin/CanvasView.h"
#include "skin/SkinStringIds.h"
#include "surface/Canvas.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "tourproject/PictureSizeOf.h"

CString CImageCanvasElement::GetName() const
{
    return LoadResString(IDS_IMAGE_CANVAS_NAME);
}

CSize CImageCanvasElement::GetPictureSize() const
{
    // Without a view there is no background path, so the lookup gets an empty one.
    const CDesignView* view = CanvasViewOf(*this);
    if (!view) {
        return PictureSizeOf(m_project, CString());
    }
    return PictureSizeOf(m_project, view->GetBackgroundPath(), &view->GetBackgroundPicture(), view->GetLoadedPath());
}

void CImageCanvasElement::FillProperties()
{
    if (!m_panel) {
        return;
    }
    // Clearing first makes a repeated fill replace the size row instead of adding another.
    m_panel->Clear();
    CSize size = GetPictureSize();
    m_panel->AddItem(m_rows.BuildSizeOnly(size.cx, size.cy, true, IDS_IMAGE_CANVAS_SIZE_DESC));
    m_panel->Refresh();
}
