#include "skin/ImageCanvasElement.h"

#include "pictures/DisplayPicture.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyPanelInterface.h"
#include "res/ResourceLibrary.h"
#include "skin/CanvasView.h"
#include "skin/SkinStringIds.h"
#include "surface/Canvas.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "tourproject/TourProject.h"

CString CImageCanvasElement::GetName() const
{
    return LoadResString(IDS_IMAGE_CANVAS_NAME);
}

CSize CImageCanvasElement::GetPictureSize() const
{
    const CDesignView* view = CanvasViewOf(*this);
    CString path = view ? view->GetBackgroundPath() : CString();
    if (m_project && m_project->HasScene(path)) {
        return {m_project->GetSceneImageWidth(path), m_project->GetSceneImageHeight(path)};
    }
    CDisplayPicture picture;
    picture.LoadFromFile(path);
    return {picture.GetWidth(), picture.GetHeight()};
}

void CImageCanvasElement::FillProperties()
{
    if (!m_panel) {
        return;
    }
    m_panel->Clear();
    CSize size = GetPictureSize();
    m_panel->AddItem(m_rows.BuildSizeOnly(size.cx, size.cy, true, IDS_IMAGE_CANVAS_SIZE_DESC));
    m_panel->Refresh();
}
