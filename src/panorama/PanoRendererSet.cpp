/*
 * Picks the renderer for a projection kind and passes one listener to all three renderers.
 */
#include "panorama/PanoRendererSet.h"

CPanoRenderer& CPanoRendererSet::ForKind(EProjectionKind kind)
{
    switch (ShownProjection(kind)) {
    case EProjectionKind::Cylinder: return m_cylinder;
    case EProjectionKind::Sphere: return m_sphere;
    // Leaves the switch for the shared return, which also serves values without a case.
    case EProjectionKind::Flat: break;
    }
    return m_flat;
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
