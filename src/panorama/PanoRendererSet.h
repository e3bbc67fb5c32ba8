#pragma once

#include "panorama/CylinderRenderer.h"
#include "panorama/FlatRenderer.h"
#include "panorama/SphereRenderer.h"
#include "xml/ProjectionKind.h"

// One renderer of each projection kind, as a viewer holds them.
class CPanoRendererSet {
public:
    // The renderer of a scene's projection kind; a kind outside the three
    // gets the flat renderer.
    CPanoRenderer& ForKind(EProjectionKind kind);

    CCylinderRenderer& Cylinder() { return m_cylinder; }
    CSphereRenderer& Sphere() { return m_sphere; }
    CFlatRenderer& Flat() { return m_flat; }

    void SetListener(CPositionListener* listener);
    void ClearListener();

private:
    CCylinderRenderer m_cylinder;
    CSphereRenderer m_sphere;
    CFlatRenderer m_flat;
};
