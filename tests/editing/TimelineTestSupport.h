#pragma once

// A tour-path timeline as the page wires it, with doubles for the page's
// windows and the two canvases, and viewers without windows.
#include "tests/support/SizeOnlyCanvas.h"
#include "tests/support/SkinTestSupport.h"

#include "base/ScopedMessageBoxPresenter.h"
#include "editing/KeyframeGridView.h"
#include "editing/KeyframeSurface.h"
#include "editing/PathEditTool.h"
#include "editing/PathNameSurface.h"
#include "editing/PathNameTool.h"
#include "editing/PathNameView.h"
#include "editing/TimelineWindows.h"
#include "editing/TourPathTimeline.h"
#include "panorama/PanoViewer.h"
#include "panorama/ViewerWindowFactory.h"
#include "props/PropertyPanelInterface.h"
#include "services/ScriptedMessageBoxPresenter.h"
#include "surface/CanvasObject.h"
#include "surface/Drawing.h"
#include "tourobjects/PathFrame.h"
#include "tourobjects/PathGrid.h"
#include "tourobjects/PathTrack.h"
#include "tourobjects/TimeCursor.h"
#include "tourobjects/TourObjectServices.h"
#include "tourproject/TourProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace timelinetest {

// The page's windows: what the timeline told them.
class CWindowsDouble : public CTimelineWindows {
public:
    CSize GetVisibleCanvasSize() const override { return visible; }
    int GetVisiblePathColumnHeight() const override { return visible.cy; }
    void ShowScrollOffsets(int h, int v) override { offsets = CPoint(h, v); }
    void SetScrollBar(bool horizontal, int maximum, int position, bool enabled) override
    {
        (horizontal ? hBar : vBar) = {maximum, position, enabled};
    }
    void SetRulerWidth(int width) override { rulerWidth = width; }
    void SetRulerCursor(int x) override { rulerCursor = x; }
    void SetRulerFilled(bool filled) override { rulerFilled = filled; }
    void InvalidateRuler() override { ++rulerRepaints; }
    void SetCursorTimeText(const CString& text) override { timeText = text.str(); }
    void EnableButtons(const CTimelineButtonStates& states) override { buttons = states; }
    void ShowContextMenu(int menuId, const std::vector<CMenuItemState>& states, CCanvas& canvas, CPoint point) override
    {
        menus.push_back({menuId, states, point});
    }
    CPropertyPanelInterface* BindPropertyPanel(CDesignSurface& surface) override
    {
        boundSurface = &surface;
        return &panel;
    }
    void ClearObjectList() override { objectList.clear(); }
    void AddObjectName(const CString& name) override { objectList.push_back(name.str()); }
    void SelectObjectName(const CString& name) override { selectedName = name.str(); }

    struct Bar {
        int maximum = 0;
        int position = 0;
        bool enabled = false;
    };
    struct Menu {
        int id = 0;
        std::vector<CMenuItemState> states;
        CPoint point;
    };

    CSize visible{300, 100};
    CPoint offsets;
    Bar hBar;
    Bar vBar;
    int rulerWidth = 0;
    int rulerCursor = -1;
    bool rulerFilled = false;
    int rulerRepaints = 0;
    std::string timeText;
    CTimelineButtonStates buttons;
    std::vector<Menu> menus;
    CDesignSurface* boundSurface = nullptr;
    CTestPropertyPanel panel{false};
    std::vector<std::string> objectList;
    std::string selectedName;
};

// Viewers here have no window: they keep their view state all the same.
class CNoViewerWindows : public CViewerWindowFactory {
public:
    std::unique_ptr<CViewerWindow> CreateViewerWindow(CPanoViewer&, CWnd*, const CRect&) override { return nullptr; }
};

// The timeline at the first scale (step 10, rows of 20), initialised: the
// time cursor at 0 and the automatic path in row 0, selected.
class TimelineRig : public ::testing::Test {
protected:
    TimelineRig();
    ~TimelineRig() override;

    // A scene of the project (sphere, flat or cylinder) and a path of the
    // timeline; a keyframe of time T in a path's row.
    CSceneRecord& AddScene(const char* path, EProjectionKind kind = EProjectionKind::Sphere);
    CPathTrack* AddPath();
    CPathFrame* AddFrame(const CPathTrack& path, int time, const char* scene = "/tour/a.jpg");
    // The times of the keyframes of a path's row, in x order.
    std::vector<int> TimesOfRow(int y) const;
    // Presses and releases the left button on the keyframe canvas.
    void ClickCanvas(int x, int y);

    CScriptedMessageBoxPresenter presenter;
    CScopedMessageBoxPresenter presenterScope{presenter};
    CTourProject project;
    CWindowsDouble windows;
    CNoViewerWindows viewerWindows;
    CPanoViewer pathViewer{viewerWindows};
    CPanoViewer thumbnailViewer{viewerWindows};
    CTourPathTimeline timeline{project, windows, pathViewer, thumbnailViewer};
    CScopedTourPathEditor editorScope{timeline};
    CSizeOnlyCanvas frameCanvas;
    CSizeOnlyCanvas pathCanvas;
    CCanvasObject frameObject;
    CCanvasObject pathObject;
    CKeyframeGridView frameView{timeline};
    CPathNameView pathView;
    CKeyframeSurface frames;
    CPathNameSurface paths;
    CPathEditTool frameTool;
    CPathNameTool pathTool;
};

} // namespace timelinetest
