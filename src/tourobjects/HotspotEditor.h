#pragma once

#include "base/CString.h"

class CDrawObject;

// What scene hotspots and the link map ask of the hotspot page. The page
// implements it and registers it (SetHotspotEditor); tests use a double.
class CHotspotEditor {
public:
    virtual ~CHotspotEditor() = default;

    // Whether the hotspot is selected on the page's scene surface.
    virtual bool IsHotspotSelected(const CDrawObject* hotspot) const = 0;
    // Repaints the page's scene surface.
    virtual void InvalidateSceneSurface() = 0;
    // The page's scene list selects the scene with that image path, which
    // makes it the scene edited on the page.
    virtual void SelectSceneInList(const CString& imagePath) = 0;
    // Around a walk over the hotspots that needs picture coordinates: the
    // page's design view removes its fit scale from the scene's hotspots
    // (when it shows them fitted) and puts it back afterwards. Not the fit
    // commands: the view mode stays.
    virtual void FitOn() = 0;
    virtual void FitOff() = 0;
};
