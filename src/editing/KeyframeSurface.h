#pragma once

#include "surface/DesignSurface.h"

class CTourPathTimeline;

// The surface of the tour-path keyframe canvas. Selecting by name (the
// inspector's object list) looks only at the selected path's row, where
// keyframe names are unique.
class CKeyframeSurface : public CDesignSurface {
public:
    void SetTimeline(CTourPathTimeline* timeline) { m_timeline = timeline; }

    // The keyframe of that name in the selected path's row becomes the only
    // selection and shows its rows; without one the selection is emptied
    // and the selected path shows its rows.
    void SelectByName(const CString& name) override;

private:
    CTourPathTimeline* m_timeline = nullptr;
};
