#pragma once

#include "surface/CanvasObject.h"
#include "surface/DesignSurface.h"
#include "tourobjects/LinkMapView.h"
#include "ui/Dialog.h"
#include "windows/canvas/CanvasWnd.h"

class CDrawing;
class CTourProject;

// The link map of the hotspot page (template 207): a canvas window over the
// placeholder 1175 that shows the link-map drawing of the project given
// through its view and surface. The hotspot page places the dialog, gives the surface
// its link-map tool and sets the nodes' limits from the canvas's size.
class CLinkMapCanvas : public CDialog {
public:
    explicit CLinkMapCanvas(CTourProject& project);
    ~CLinkMapCanvas() override;

    CDesignSurface& GetSurface() { return m_surface; }
    CLinkMapView& GetView() { return m_view; }
    CCanvasObject& GetCanvasObject() { return m_canvasObject; }
    CCanvasWnd& GetCanvasWindow() { return m_canvasWindow; }
    // The project's link-map drawing; null before the dialog is made.
    CDrawing* GetDrawing() const { return m_drawing; }

    // Enter and Escape do not close the link map.
    void OnOK() override {}
    void OnCancel() override {}

protected:
    // Connects drawing, surface, view, canvas object and canvas window, and
    // shows the canvas window over the placeholder.
    bool OnInitDialog() override;

private:
    // The placeholder's rectangle in client coordinates; the whole client
    // area without one.
    CRect PlaceholderArea() const;

    CTourProject& m_project;
    CCanvasObject m_canvasObject;
    CLinkMapView m_view;
    CDesignSurface m_surface;
    CDrawing* m_drawing = nullptr;
    // Last, so that it goes before the surface it calls.
    CCanvasWnd m_canvasWindow;
};
