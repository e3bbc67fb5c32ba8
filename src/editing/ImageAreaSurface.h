#pragma once

#include "surface/DesignSurface.h"

// The surface of the image area dialog: the rows always go back to its one
// rectangle, selected or not.
class CImageAreaSurface : public CDesignSurface {
public:
    void ApplyProperties() override;
};
