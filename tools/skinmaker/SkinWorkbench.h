#pragma once

#include "base/CString.h"
#include "skin/WindowElement.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/Drawing.h"
#include "tools/skinmaker/SizeOnlyCanvas.h"

#include <memory>

// One skin being made: the window element on its canvas, surface and view,
// and the drawing of the elements placed on it.
class CSkinWorkbench {
public:
    // A window of that size and title with the defaults of a new skin; the
    // numbering of buttons, image sets, labels and text links starts again.
    CSkinWorkbench(int width, int height, const CString& title);

    CWindowElement& Window() { return m_window; }

    // Adds an element at (x, y) with that size: numbered as a newly placed
    // element is, then given its bounds.
    template <class Element>
    Element& Place(int x, int y, int width, int height)
    {
        auto element = std::make_unique<Element>();
        element->AssignNumber();
        element->SetBounds(x, y, width, height);
        return static_cast<Element&>(*m_drawing.Add(std::move(element)));
    }
    // A button of that kind with the new-button defaults.
    class CButtonSetElement& PlaceButton(int kind, int x, int y, int width, int height);

    // Loads every picture, then writes the skin file with its image folder
    // and preview. Throws std::runtime_error when a picture was not copied
    // or the preview not written.
    void Save(const CString& skinPath);

private:
    CSizeOnlyCanvas m_canvas;
    CDesignSurface m_surface;
    CDesignView m_view;
    CWindowElement m_window;
    CDrawing m_drawing;
};
