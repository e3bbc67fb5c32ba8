#include "editing/DesignViewModel.h"

#include "surface/DesignView.h"
#include "tourproject/PictureSizeOf.h"
#include "tourproject/TourProject.h"

void CDesignViewModel::SetDrawing(CDrawing* drawing)
{
    if (drawing != m_drawing) {
        m_fit.Restore(m_drawing);
    }
    m_drawing = drawing;
}

void CDesignViewModel::ReleaseDrawing()
{
    m_fit.Restore(m_drawing);
    m_drawing = nullptr;
}

CSize CDesignViewModel::GetPictureSize() const
{
    if (m_view) {
        return PictureSizeOf(&m_project, m_backgroundPath, &m_view->GetBackgroundPicture(), m_view->GetLoadedPath());
    }
    return PictureSizeOf(&m_project, m_backgroundPath);
}

float CDesignViewModel::GetFitScale() const
{
    return design_view::FitScale(m_client, GetPictureSize());
}

design_view::CLayout CDesignViewModel::LayoutNatural()
{
    m_fitted = false;
    return design_view::NaturalLayout(m_client, GetPictureSize());
}

design_view::CLayout CDesignViewModel::LayoutFitted()
{
    m_fitted = true;
    return design_view::FittedLayout(m_client, GetPictureSize());
}

bool CDesignViewModel::MayScale() const
{
    return m_drawing && (!m_sceneCheck || m_project.IsSceneDrawing(m_drawing));
}

void CDesignViewModel::ApplyFitScale()
{
    if (MayScale()) {
        m_fit.Shrink(m_drawing, GetFitScale());
    }
}

void CDesignViewModel::RemoveFitScale()
{
    if (MayScale()) {
        m_fit.Restore(m_drawing);
    }
}

design_view::CLayout CDesignViewModel::FitToView()
{
    design_view::CLayout layout = LayoutFitted();
    ApplyFitScale();
    return layout;
}

design_view::CLayout CDesignViewModel::ShowNaturalSize()
{
    design_view::CLayout layout = LayoutNatural();
    RemoveFitScale();
    return layout;
}

design_view::CLayout CDesignViewModel::Relayout()
{
    return m_fitted ? FitToView() : LayoutNatural();
}

void CDesignViewModel::UnscaleForSync()
{
    if (m_fitted) {
        RemoveFitScale();
    }
}

void CDesignViewModel::RescaleAfterSync()
{
    if (m_fitted) {
        ApplyFitScale();
    }
}
