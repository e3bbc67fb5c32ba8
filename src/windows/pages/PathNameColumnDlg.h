#pragma once

#include "editing/PathNameSurface.h"
#include "editing/PathNameTool.h"
#include "editing/PathNameView.h"
#include "surface/CanvasObject.h"
#include "windows/common/PaneDialog.h"
#include "windows/pages/TimelineCanvasWnd.h"

class CDrawing;

// The path-name column of the tour-path page (template 293): one row header
// per tour path of the project's path drawing, in a canvas window over
// control 1228, scrolled up and down with the keyframe canvas.
class CPathNameColumnDlg : public CPaneDialog {
public:
    explicit CPathNameColumnDlg(CDrawing& paths);

    CPathNameSurface& GetSurface() { return m_surface; }
    CPathNameTool& GetTool() { return m_tool; }
    CTimelineCanvasWnd& GetCanvasWindow() { return m_canvasWindow; }

    // The column's content grows by dh or takes the height.
    void GrowHeight(int dh);
    void SetColumnHeight(int height);

protected:
    bool OnInitDialog() override;
    void OnSize(int type, int cx, int cy) override;

private:
    CDrawing& m_paths;
    CCanvasObject m_canvasObject;
    CPathNameView m_view;
    CPathNameSurface m_surface;
    CPathNameTool m_tool;
    // Last, so that it goes before the surface it calls.
    CTimelineCanvasWnd m_canvasWindow;
};
