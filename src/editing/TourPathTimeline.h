#pragma once

#include "base/CString.h"
#include "editing/TimelineMenus.h"
#include "editing/TimelineScale.h"
#include "surface/DrawObjectRef.h"
#include "tourobjects/PathThumbnailProvider.h"
#include "tourobjects/TourPathEditor.h"

#include <memory>
#include <vector>

class CCanvas;
class CDesignSurface;
class CKeyframeSurface;
class CNavigateCommand;
class CPanoViewer;
class CPathEditTool;
class CPathNameSurface;
class CPathNameTool;
class CPathTrack;
class CTimeCursor;
class CTimelineWindows;
class CTourProject;

// The tour-path page without its windows: the timeline of the project's
// tour paths (one row per path, the automatic path first) and keyframes,
// edited on the keyframe canvas and the path-name column through their
// surfaces and tools, with the time cursor, the scroll offsets, the time
// scale, the automatic path built from the scene list, and the path viewer
// that shows a keyframe's view and plays a path. What it shows goes through
// the page's windows (CTimelineWindows).
//
// It is the tour-path editor that the timeline's objects call back, and
// makes their thumbnails on the thumbnail viewer. Coordinates are those of
// the timeline's content: x from the start of time, y from the first row;
// the scroll offsets tell which part is visible.
class CTourPathTimeline : public CTourPathEditor, public CPathThumbnailProvider {
public:
    // The content size of a new timeline; the widening margin and amount.
    static constexpr int kInitialWidth = 1000;
    static constexpr int kInitialHeight = 100;
    static constexpr int kWidenMargin = 100;
    static constexpr int kWidenBy = 1000;
    // What the ruler and grid draw beyond the visible part, on each side.
    static constexpr int kBandMargin = 50;
    // Pixels a scroll-bar line moves.
    static constexpr int kScrollLine = 4;

    CTourPathTimeline(CTourProject& project, CTimelineWindows& windows, CPanoViewer& pathViewer,
                      CPanoViewer& thumbnailViewer);
    ~CTourPathTimeline() override;
    CTourPathTimeline(const CTourPathTimeline&) = delete;
    CTourPathTimeline& operator=(const CTourPathTimeline&) = delete;

    // The surfaces and tools of the keyframe canvas and the path-name
    // column, whose views' windows are the two canvases; they live as long
    // as the timeline. Attach wires them to the project's drawings and to
    // this timeline; Initialise then sizes the content (1000 x 100), puts
    // the time cursor into the frame drawing and the automatic path into the
    // path drawing.
    void Attach(CKeyframeSurface& frames, CPathEditTool& frameTool, CPathNameSurface& paths, CPathNameTool& pathTool);
    void Initialise();

    CKeyframeSurface& GetKeyframeSurface() const { return *m_frameSurface; }
    CPathNameSurface& GetPathNameSurface() const { return *m_pathSurface; }
    CPathEditTool& GetPathEditTool() const { return *m_frameTool; }
    CPathNameTool& GetPathNameTool() const { return *m_pathTool; }
    CTourProject& GetProject() const { return m_project; }
    CTimeCursor* GetCursor() const;
    // The automatic path: the first row, rebuilt from the scene list.
    CPathTrack* GetAutomaticPath() const;
    // The selected path's track; null when none is selected.
    CPathTrack* GetSelectedPath() const;

    // The page's buttons and commands.
    void NewKeyframe();             // 1123
    void DeleteKeyframes();         // 1124
    void NewPath();                 // 1125
    void DeletePath();              // 1128, after asking
    void MakeSelectedPathDefault(); // 1018
    void PlaySelectedPath();        // 1127
    void SetTimeScale(const CTimelineScale& scale);
    const CTimelineScale& GetTimeScale() const { return m_scale; }

    // Rebuilds the automatic path from the project's scenes.
    void CommitToProject();
    // Whether a keyframe outside the first row shows that scene; removes
    // those keyframes (the selection let go of first).
    bool IsSceneUsed(const CString& imagePath) const;
    void RemoveSceneFrames(const CString& imagePath);

    // The path-name column selects the automatic path and the page shows
    // its rows.
    void ActivateSelectTool();
    // The path-name column keeps its first selected path only.
    void ClearTrackSelection();
    // Enables the path buttons by the paths and the selections.
    void UpdateButtons();

    // The project's scenes go to the path viewer and the thumbnail viewer;
    // the path viewer shows one scene.
    void SendScenesToViewers();
    void ShowSceneInViewer(const CString& imagePath);
    // The keyframes of row y, ordered by time, become the keys of the viewer
    // (the path viewer when none is given).
    void SendPathToViewer(int rowY, CPanoViewer* viewer = nullptr);
    // The path viewer shows its path at that second, without playing.
    void ShowViewerTime(int seconds);
    // The keys a viewer is given for row y.
    std::vector<std::unique_ptr<CNavigateCommand>> MakePathKeys(int rowY) const;

    // A playback position of the path viewer in milliseconds, -1 when it
    // stopped.
    void ShowPlayPosition(int milliseconds);
    // The ruler's press and drag: the cursor goes to the column of x.
    void MoveTimeCursorTo(int x);
    // The time cursor goes to x as a tool places it (CTimeCursor::MoveBy).
    void PlaceTimeCursor(int x);
    // Text 1244 shows the time of x.
    void ShowCursorTime(int x);

    // Scroll-bar actions (codes of the scroll bar, line 4 pixels).
    void ScrollHorizontally(int code, int thumb);
    void ScrollVertically(int code, int thumb);
    void ScrollBackVertically();
    int GetHorizontalOffset() const { return m_horizontalOffset; }
    int GetVerticalOffset() const { return m_verticalOffset; }
    void UpdateHorizontalScrollRange();
    void UpdateVerticalScrollRange();
    // The content size of the timeline (the keyframe canvas).
    int GetContentWidth() const;
    int GetContentHeight() const;
    // The timeline holds at least this many rows.
    void EnsureTimelineRows(int rows);

    // The project files' share of the page.
    void ReleaseProjectObjects();
    void ResetTimeline();
    void SetSpecialPath(CPathTrack* track);

    // The selection hooks of the two tools: the inspector's object list
    // shows the selected path and its keyframes, the page the rows of the
    // selection.
    void OnKeyframeSelectionChanged();
    void OnPathSelectionChanged();
    // Selects the path of row y in the path-name column, by its tool's
    // rules.
    void SelectPathOfRow(int y);
    // Shows a context menu of the page on a canvas.
    void ShowContextMenu(int menuId, const std::vector<CMenuItemState>& states, CCanvas& canvas, int x, int y);

    // CTourPathEditor
    CDrawing* GetFrameDrawing() const override;
    CDrawing* GetPathDrawing() const override;
    const CDrawObject* GetTimeCursor() const override;
    bool IsFrameSelected(const CDrawObject* object) const override;
    const CDrawObject* GetSelectedPathObject() const override;
    int GetVisibleLeft() const override;
    int GetVisibleRight() const override;
    int GetScreenHeight() const override { return m_screenHeight; }
    void EnsureTimelineWidth(int x) override;
    void OnTimeCursorMoved(int x) override;
    void OnPathRenamed() override;
    CPropertyPanelInterface* GetFramePropertyPanel() override;
    CPropertyPanelInterface* GetTrackPropertyPanel() override;
    CPathThumbnailProvider* GetThumbnailProvider() override { return this; }

    // CPathThumbnailProvider: the thumbnail viewer is given the frame's row
    // and shows the frame's time; its view, scaled to the size.
    CBitmap MakeThumbnail(const CPathFrame& frame, int width, int height) override;

    // The height the time cursor's line reaches at least.
    void SetScreenHeight(int height) { m_screenHeight = height; }

    // A new time cursor at 0 becomes the first object of the frame drawing.
    void CreateTimeCursor();

private:
    CCanvas* FrameCanvas() const;
    CCanvas* PathCanvas() const;
    void CreateAutomaticPath();
    void ShowScrollOffsets();
    void InvalidateSurfaces();
    // Fills the inspector's object list with the selected path and its
    // keyframes.
    void FillObjectList();
    void ShowSelectedPathProperties();
    // Lets go of the keyframe selection and the tool's arrays, before
    // keyframes are deleted.
    void ReleaseFrameSelection();
    void RemoveRowFrames(int y);

    CTourProject& m_project;
    CTimelineWindows& m_windows;
    CPanoViewer& m_pathViewer;
    CPanoViewer& m_thumbnailViewer;
    CKeyframeSurface* m_frameSurface = nullptr;
    CPathEditTool* m_frameTool = nullptr;
    CPathNameSurface* m_pathSurface = nullptr;
    CPathNameTool* m_pathTool = nullptr;
    CDrawObjectRef m_cursor;
    CDrawObjectRef m_automaticPath;
    CTimelineScale m_scale;
    int m_horizontalOffset = 0;
    int m_verticalOffset = 0;
    int m_horizontalRange = 0;
    int m_verticalRange = 0;
    int m_screenHeight = 0;
};
