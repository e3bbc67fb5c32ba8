#include "panorama/PanoRendererSet.h"

CPanoRenderer& CPanoRendererSet::ForKind(int kind)
{
    switch (kind) {
    case CPanoScene::kCylinder: return m_cylinder;
    case CPanoScene::kSphere: return m_sphere;
    default: return m_flat;
    }
}

void CPanoRendererSet::SetListener(CPositionListener* listener)
{
    m_cylinder.SetListener(listener);
    m_sphere.SetListener(listener);
    m_flat.SetListener(listener);
}

void CPanoRendererSet::ClearListener()
{
    SetListener(nullptr);
}
