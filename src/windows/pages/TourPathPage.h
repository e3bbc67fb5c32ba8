#pragma once

#include "editing/PathEditTool.h"
#include "editing/TimelineWindows.h"
#include "editing/TourPathTimeline.h"
#include "tourobjects/TourObjectServices.h"
#include "ui/BitmapButton.h"
#include "ui/Menu.h"
#include "ui/ScrollBar.h"
#include "ui/ToolTipCtrl.h"
#include "windows/common/CaptionLabel.h"
#include "windows/common/SceneListPane.h"
#include "windows/common/SceneListPaneOwner.h"
#include "windows/inspector/PropertyPanel.h"
#include "windows/pages/DocumentPage.h"
#include "windows/pages/KeyframeCanvasDlg.h"
#include "windows/pages/PathNameColumnDlg.h"
#include "windows/pages/TimeRulerDlg.h"

#include <array>

class CPanoViewer;
class CPanoViewerHolder;

// The tour-path page (template 170, page 2 of the workspace): the tour
// paths on a timeline, one row per path with its keyframes at their times,
// the automatic path built from the scene list first; the path viewer,
// whose view a new keyframe takes and which plays a path; the scene list
// pane, whose chosen scene the viewer shows; and the property panel of the
// selected path or keyframe.
//
// The timeline's rules are CTourPathTimeline's; the page holds the windows
// (keyframe canvas, time ruler, path-name column, buttons, scroll bars,
// menus) and shows what the timeline tells them. The timeline is the
// registered tour-path editor while the page exists.
class CTourPathPage : public CDocumentPage, public CTimelineWindows, public CSceneListPaneOwner {
public:
    // The path viewer shows the page's scenes and paths; the holder's
    // viewer makes the keyframes' thumbnails. Both outlive the page.
    CTourPathPage(CDocumentContext& context, CPanoViewer& pathViewer, CPanoViewerHolder& holder);
    ~CTourPathPage() override;

    CTourPathTimeline& GetTimeline() { return m_timeline; }
    CKeyframeCanvasDlg& GetKeyframeCanvas() { return m_canvas; }
    CTimeRuler& GetTimeRuler() { return m_rulerDlg.GetRuler(); }
    CPathNameColumnDlg& GetPathNameColumn() { return m_column; }
    CSceneListPane& GetSceneListPane() { return m_scenePane; }
    CPropertyPanel& GetPropertyPanel() { return m_panel; }

    // The operations the workspace, the project files and the other pages
    // call.
    void CommitToProject() { m_timeline.CommitToProject(); }
    bool IsSceneUsed(const CString& imagePath) const { return m_timeline.IsSceneUsed(imagePath); }
    void RemoveSceneFrames(const CString& imagePath) { m_timeline.RemoveSceneFrames(imagePath); }
    void EnsureTimelineWidth(int x) { m_timeline.EnsureTimelineWidth(x); }
    void EnsureTimelineRows(int rows) { m_timeline.EnsureTimelineRows(rows); }
    int GetTimelineWidth() const { return m_timeline.GetContentWidth(); }
    void ResetTimeline() { m_timeline.ResetTimeline(); }
    void SetSpecialPath(CPathTrack* track) { m_timeline.SetSpecialPath(track); }
    // The selections let go of the timeline's objects and the scene list
    // pane of its scenes, before a project is read.
    void ReleaseProjectObjects();
    void ActivateSelectTool() { m_timeline.ActivateSelectTool(); }
    void ClearTrackSelection() { m_timeline.ClearTrackSelection(); }
    void UpdateButtons() { m_timeline.UpdateButtons(); }
    void PlaySelectedPath() { m_timeline.PlaySelectedPath(); }
    void SendPathToViewer(int rowY, CPanoViewer* viewer = nullptr) { m_timeline.SendPathToViewer(rowY, viewer); }
    void ShowPlayPosition(int milliseconds) { m_timeline.ShowPlayPosition(milliseconds); }
    void ShowCursorTime(int x) { m_timeline.ShowCursorTime(x); }
    void CreateTimeCursor() { m_timeline.CreateTimeCursor(); }
    void ScrollBackVertically() { m_timeline.ScrollBackVertically(); }
    int GetVisibleLeft() const { return m_timeline.GetVisibleLeft(); }
    int GetVisibleRight() const { return m_timeline.GetVisibleRight(); }
    void UpdateHorizontalScrollRange() { m_timeline.UpdateHorizontalScrollRange(); }
    void UpdateVerticalScrollRange() { m_timeline.UpdateVerticalScrollRange(); }
    void SendScenesToViewers() { m_timeline.SendScenesToViewers(); }
    void ShowSceneInViewer(const CString& imagePath) { m_timeline.ShowSceneInViewer(imagePath); }
    // The names the workspace and the scene list use.
    void BindViewers() { SendScenesToViewers(); }
    void PreviewScene(const CString& imagePath) { ShowSceneInViewer(imagePath); }
    // Enters the page: as the workspace prepares it (Part of its switch).
    void PrepareToShow();

    // CTimelineWindows
    CSize GetVisibleCanvasSize() const override;
    int GetVisiblePathColumnHeight() const override;
    void ShowScrollOffsets(int horizontal, int vertical) override;
    void SetScrollBar(bool horizontal, int maximum, int position, bool enabled) override;
    void SetRulerWidth(int width) override;
    void SetRulerCursor(int x) override;
    void SetRulerFilled(bool filled) override;
    void InvalidateRuler() override;
    void SetCursorTimeText(const CString& text) override;
    void EnableButtons(const CTimelineButtonStates& states) override;
    void ShowContextMenu(int menuId, const std::vector<CMenuItemState>& states, CCanvas& canvas, CPoint point) override;
    CPropertyPanelInterface* BindPropertyPanel(CDesignSurface& surface) override;
    void ClearObjectList() override;
    void AddObjectName(const CString& name) override;
    void SelectObjectName(const CString& name) override;

    // CSceneListPaneOwner: the page keeps nothing of a scene it leaves.
    void LeaveScene() override {}
    void ShowScene(const CString& imagePath) override { PreviewScene(imagePath); }

protected:
    bool OnInitDialog() override;
    void OnHScroll(int code, int pos, CWnd* bar) override;
    void OnVScroll(int code, int pos, CWnd* bar) override;

private:
    void MapCommands();
    void InitButtons();
    void InitToolTips();
    // Grows and moves the controls of the template by the main window's
    // extra room.
    void LayOutForExtraRoom();
    void CreateTimelineWindows();
    void CreatePanes();
    void ShowTimeScaleMenu();
    void SetTimeScale(int command);
    CRect ControlRect(int id) const;

    CPanoViewer& m_pathViewer;
    CPanoViewerHolder& m_holder;
    CTourPathTimeline m_timeline;
    CScopedTourPathEditor m_editorScope{m_timeline};
    CCaptionLabel m_timelineCaption;
    CCaptionLabel m_viewerCaption;
    CMenu m_scaleMenu;
    CMenu m_keyframeMenu;
    CMenu m_pathMenu;
    std::array<CBitmapButton, 7> m_buttons;
    CToolTipCtrl m_tips;
    CScrollBar m_horizontalBar;
    CScrollBar m_verticalBar;
    CPathEditTool m_editTool;
    CKeyframeCanvasDlg m_canvas;
    CTimeRulerDlg m_rulerDlg;
    CPathNameColumnDlg m_column;
    CSceneListPane m_scenePane;
    CPropertyPanel m_panel;
};
