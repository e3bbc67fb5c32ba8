#pragma once

#include "editing/WorkspacePageNumbers.h"

// The operations of the workspace and its pages that the application's
// commands call: which page is shown, the select tools of the skin, map and
// hotspot pages, their view modes, the map picture and the tour-path page's
// playback. The application implements it over its workspace (doing
// nothing while there is none); tests record the calls.
class CEditorPages : public CWorkspacePageNumbers {
public:
    virtual ~CEditorPages() = default;

    virtual void ShowPage(int page) = 0;
    virtual bool IsPageVisible(int page) const = 0;

    virtual void SkinSelectTool() = 0;
    // Installs and activates the select tool after a project or skin was read.
    virtual void SkinActivateSelectTool() = 0;
    // A button set of kind 1 to 17.
    virtual void SkinPlaceButtonSet(int kind) = 0;
    virtual void SkinRedraw() = 0;

    virtual bool MapHasImage() const = 0;
    virtual void MapSelectTool() = 0;
    virtual void MapLoadImage() = 0;
    virtual void MapRemoveImage() = 0;
    virtual void MapFitView() = 0;
    virtual void MapActualSize() = 0;

    virtual void HotspotSelectTool() = 0;
    virtual void HotspotFitView() = 0;
    virtual void HotspotActualSize() = 0;

    // The tour-path page writes its paths into the project.
    virtual void TourPathCommit() = 0;
    // Plays the path selected on the tour-path page.
    virtual void TourPathPlaySelected() = 0;
};
