#pragma once

#include "base/CString.h"

class CDrawing;

// What the windows of the hotspot page do as it changes the scene it shows
// (CHotspotSceneSwitch). The page implements it; tests record the calls.
class CHotspotSceneWindows {
public:
    virtual ~CHotspotSceneWindows() = default;

    // Stops (resumes) drawing the design view.
    virtual void SetRedraw(bool redraw) = 0;
    // The design view, its surface and the page's tools take the drawing
    // (null: none), the selection is cleared and the background becomes the
    // picture at the path (none for an empty path).
    virtual void ShowDrawing(CDrawing* hotspots, const CString& imagePath) = 0;
    // The first link-map node of that scene becomes the only one selected
    // (none when no node has it), and the link map repaints.
    virtual void SelectLinkMapNode(const CString& imagePath) = 0;
    // The design view lays itself out again in its mode.
    virtual void Relayout() = 0;
    // The select tool clears its selection and refills the object list;
    // the design view and its surface repaint.
    virtual void SelectionReset() = 0;
};
