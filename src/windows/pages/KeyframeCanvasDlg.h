#pragma once

#include "editing/KeyframeGridView.h"
#include "editing/KeyframeSurface.h"
#include "surface/CanvasObject.h"
#include "windows/common/PaneDialog.h"
#include "windows/pages/TimelineCanvasWnd.h"

class CDesignTool;
class CDrawing;
class CTourPathEditor;

// The keyframe canvas of the tour-path page (template 171): its canvas
// window fills the dialog and shows the project's frame drawing through the
// grid view and the keyframe surface, scrolled by the page, with the page's
// path-editing tool.
class CKeyframeCanvasDlg : public CPaneDialog {
public:
    CKeyframeCanvasDlg(const CTourPathEditor& editor, CDrawing& frames, CDesignTool& tool);

    CKeyframeSurface& GetSurface() { return m_surface; }
    CKeyframeGridView& GetView() { return m_view; }
    CTimelineCanvasWnd& GetCanvasWindow() { return m_canvasWindow; }

    // The content of the canvas grows by (dw, dh) or takes the size.
    void Grow(int dw, int dh);
    void SetCanvasSize(int width, int height);

protected:
    bool OnInitDialog() override;
    void OnSize(int type, int cx, int cy) override;

private:
    CDrawing& m_frames;
    CDesignTool& m_tool;
    CCanvasObject m_canvasObject;
    CKeyframeGridView m_view;
    CKeyframeSurface m_surface;
    // Last, so that it goes before the surface it calls.
    CTimelineCanvasWnd m_canvasWindow;
};
