#pragma once

#include "surface/DesignSurface.h"

class CTourPathTimeline;

// The surface of the tour-path page's path-name column. Selecting by name
// (the inspector's object list, which holds the selected path and its
// keyframes) selects a path, or else hands the name to the keyframe canvas.
class CPathNameSurface : public CDesignSurface {
public:
    void SetTimeline(CTourPathTimeline* timeline) { m_timeline = timeline; }

    // The path of that name becomes the only selection and shows its rows;
    // without one the keyframe surface selects by the name. The page's
    // buttons follow.
    void SelectByName(const CString& name) override;

private:
    CTourPathTimeline* m_timeline = nullptr;
};
