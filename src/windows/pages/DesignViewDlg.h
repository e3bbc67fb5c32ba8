#pragma once

#include "editing/DesignViewModel.h"
#include "surface/DesignView.h"
#include "windows/canvas/CanvasWnd.h"
#include "windows/common/PaneDialog.h"

class CCanvasObject;
class CDesignSurface;
class CDrawing;
class CTourProject;

// The child dialog of the map and hotspot pages that shows a picture with
// its objects (template 201): a canvas window sized to the picture, the
// view that paints picture and objects on it, and scroll bars when the
// picture is larger than the dialog. Fitted, the picture and the objects
// shrink to fit the dialog and nothing scrolls; around saving and
// publishing the objects go back to picture coordinates. The arithmetic
// and the scaling are the model's (CDesignViewModel); the page owns the
// surface and the canvas object and gives them before the window is made.
class CDesignViewDlg : public CPaneDialog {
public:
    // Pixels one click on a scroll-bar arrow moves.
    static constexpr int kScrollStep = 4;

    explicit CDesignViewDlg(const CTourProject& project);
    ~CDesignViewDlg() override;

    // Scaling acts only on a drawing that is a scene's hotspot drawing.
    void SetSceneCheck() { m_model.SetSceneCheck(); }
    void SetCanvasObject(CCanvasObject* canvasObject) { m_canvasObject = canvasObject; }
    CCanvasObject* GetCanvasObject() const { return m_canvasObject; }
    void SetSurface(CDesignSurface* surface) { m_surface = surface; }
    CDesignSurface* GetSurface() const { return m_surface; }
    // The drawing shown, given to the surface too; one still shrunk is grown
    // back first.
    void SetDrawing(CDrawing* drawing);
    CDrawing* GetDrawing() const { return m_model.GetDrawing(); }
    // The drawing is about to be destroyed: back to picture coordinates,
    // and the view shows none.
    void ReleaseDrawing();
    // The picture whose size the layouts use.
    void SetBackgroundPath(const CString& path) { m_model.SetBackgroundPath(path); }
    const CString& GetBackgroundPath() const { return m_model.GetBackgroundPath(); }

    CDesignView& GetView() { return m_view; }
    CCanvasWnd& GetCanvasWindow() { return m_canvas; }
    CDesignViewModel& GetModel() { return m_model; }
    const CDesignViewModel& GetModel() const { return m_model; }

    bool IsFitted() const { return m_model.IsFitted(); }
    float GetFitScale();
    void LayoutNatural();
    void LayoutFitted();
    void ApplyFitScale();
    void RemoveFitScale();
    void FitToView();
    void ShowNaturalSize();
    // FitToView when fitted, else LayoutNatural: after the picture or the
    // drawing changed.
    void Relayout();
    // The workspace's brackets around saving and publishing.
    void UnscaleForSync() { m_model.UnscaleForSync(); }
    void RescaleAfterSync() { m_model.RescaleAfterSync(); }

    // Drags the contents with a pointer that moved (dx, dy) from where it
    // was pressed: each bar scrolls by the amount against the movement,
    // within its range; the dialog and the surface repaint.
    void Pan(int dx, int dy);

    // The bar's position (SB_HORZ, SB_VERT) and the largest it takes.
    int GetScrollPosition(int bar) const { return bar == SB_HORZ ? m_scrollX : m_scrollY; }
    int GetScrollMaximum(int bar) const { return bar == SB_HORZ ? m_maxX : m_maxY; }

protected:
    bool OnInitDialog() override;
    void OnHScroll(int code, int pos, CWnd* bar) override;
    void OnVScroll(int code, int pos, CWnd* bar) override;

private:
    CSize ClientSize() const;
    // The model's layout carried out: the canvas moved, the contents back
    // at the start, and the bars given their ranges.
    void Apply(const design_view::CLayout& layout, bool rangesAlways);
    void SetScrollRanges(int horizontalMaximum, int verticalMaximum);
    // One scroll of a bar, with the dialog's drawing suspended.
    void Scroll(int bar, int code, int thumb, int step);
    void Repaint();

    CDesignViewModel m_model;
    CDesignView m_view;
    CCanvasObject* m_canvasObject = nullptr;
    CDesignSurface* m_surface = nullptr;
    int m_maxY = 0;
    int m_maxX = 0;
    int m_scrollX = 0;
    int m_scrollY = 0;
    // Last, so that it goes before the view and surface it calls.
    CCanvasWnd m_canvas;
};
