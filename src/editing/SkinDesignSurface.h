#pragma once

#include "surface/DesignSurface.h"

class CCommandChecks;

// The design surface of the skin page: while a placing tool's check flag
// is set the canvas shows that tool's cursor (the first set flag in the
// tools' table order wins); otherwise the surface's own choice over
// objects and grips.
class CSkinDesignSurface : public CDesignSurface {
public:
    explicit CSkinDesignSurface(const CCommandChecks& checks) : m_checks(checks) {}

    bool OnSetCursor() override;

private:
    const CCommandChecks& m_checks;
};
