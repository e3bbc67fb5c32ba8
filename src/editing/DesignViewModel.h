#pragma once

#include "base/CString.h"
#include "base/Size.h"
#include "editing/DesignViewLayout.h"
#include "editing/DrawingFit.h"

class CDesignView;
class CDrawing;
class CTourProject;

// The state of a design view that shows a picture with its objects, apart
// from its windows: the picture, the drawing, whether it is fitted, and the
// fit scale that shrinks the drawing with the picture. The window gives it
// its client size before each layout and carries out the layouts it
// answers. Scaling acts only on the drawing shown, and, with the scene
// check, only while the project knows it as a scene's hotspot drawing.
// Each shrink is undone exactly once (CDrawingFit), so that files always
// get picture coordinates.
class CDesignViewModel {
public:
    explicit CDesignViewModel(const CTourProject& project) : m_project(project) {}

    void SetSceneCheck() { m_sceneCheck = true; }
    // The view whose loaded picture spares loading the file again to learn
    // its size; null: none. Not owned.
    void SetView(const CDesignView* view) { m_view = view; }
    void SetClientSize(CSize client) { m_client = client; }

    // A new drawing; one still shrunk is grown back first.
    void SetDrawing(CDrawing* drawing);
    CDrawing* GetDrawing() const { return m_drawing; }
    // The drawing is about to be destroyed: it goes back to picture
    // coordinates (it may outlive the question that comes first) and the
    // view shows none.
    void ReleaseDrawing();
    void SetBackgroundPath(const CString& path) { m_backgroundPath = path; }
    const CString& GetBackgroundPath() const { return m_backgroundPath; }

    bool IsFitted() const { return m_fitted; }
    // The project's size of the scene with the background path, else the
    // picture's (0 x 0 when it does not load).
    CSize GetPictureSize() const;
    float GetFitScale() const;

    // Fitted off (on) and where the canvas goes.
    design_view::CLayout LayoutNatural();
    design_view::CLayout LayoutFitted();
    // The drawing shrunk by the fit scale (unless shrunk already), or grown
    // back; nothing without a drawing, nor for a drawing that is no scene's
    // when the scene check is on.
    void ApplyFitScale();
    void RemoveFitScale();
    // LayoutFitted then ApplyFitScale; LayoutNatural then RemoveFitScale.
    design_view::CLayout FitToView();
    design_view::CLayout ShowNaturalSize();
    // FitToView when fitted, else LayoutNatural.
    design_view::CLayout Relayout();
    // Around saving and publishing: picture coordinates in between.
    void UnscaleForSync();
    void RescaleAfterSync();

    bool IsDrawingShrunk() const { return m_fit.IsShrunk(m_drawing); }

private:
    bool MayScale() const;

    const CTourProject& m_project;
    const CDesignView* m_view = nullptr;
    bool m_sceneCheck = false;
    CString m_backgroundPath;
    bool m_fitted = true;
    CDrawing* m_drawing = nullptr;
    CSize m_client;
    CDrawingFit m_fit;
};
