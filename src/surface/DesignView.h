#pragma once

#include "base/CString.h"
#include "base/Color.h"
#include "base/Rect.h"
#include "gdi/Bitmap.h"
#include "pictures/DisplayPicture.h"
#include "services/RepeatedShortage.h"

#include <functional>

class CCanvas;
class CDC;
class CDesignSurface;

// The pane that paints a design surface's drawing into its canvas window,
// double-buffered: the background colour and picture, the objects, and the
// grips and dotted frames of the selection.
class CDesignView {
public:
    static constexpr COLORREF kSelectionColor = 0xFF0000; // blue

    CDesignView();
    virtual ~CDesignView();
    CDesignView(const CDesignView&) = delete;
    CDesignView& operator=(const CDesignView&) = delete;

    void SetWnd(CCanvas* window) { m_window = window; }
    CCanvas* GetWnd() const { return m_window; }
    void SetSurface(CDesignSurface* surface) { m_surface = surface; }
    CDesignSurface* GetSurface() const { return m_surface; }
    // From now on the background picture fills the whole window.
    void SetStretch() { m_stretch = true; }
    bool GetStretch() const { return m_stretch; }
    // Gives the keyboard focus to the window.
    void SetFocus();

    void SetBackgroundColor(COLORREF color) { m_backgroundColor = color; }
    COLORREF GetBackgroundColor() const { return m_backgroundColor; }
    // The path only; ReloadBackground loads it.
    void SetBackgroundPath(const CString& path) { m_backgroundPath = path; }
    const CString& GetBackgroundPath() const { return m_backgroundPath; }
    const CDisplayPicture& GetBackgroundPicture() const { return m_picture; }

    virtual void Render(CDC& dc);
    // Loads the picture from the path; an empty or unreadable path leaves
    // none.
    virtual void ReloadBackground();

    // One frame of the window's size, rendered with a transparent background
    // mode, for the window to show. When no bitmap can be made the frame is
    // empty, and the out-of-memory box is shown for the first such frame
    // since the last one that could be made.
    CBitmap Paint();
    // The background and the objects without the selection marks, at the
    // window's size (the skin preview snapshot). Empty, after the
    // out-of-memory box, when no bitmap can be made.
    CBitmap RenderWindowToBitmap();

    void DrawBackground(CDC& dc);
    void DrawObjects(CDC& dc);
    void DrawSelection(CDC& dc);

protected:
    // The window's rectangle in its own client coordinates.
    CRect WindowArea() const;

private:
    // A bitmap of the window's size drawn by `render`; empty, after the
    // shortage is reported, when none can be made.
    CBitmap RenderWindow(const std::function<void(CDC&)>& render, CRepeatedShortage& shortage);

    CDesignSurface* m_surface = nullptr;
    COLORREF m_backgroundColor = 0xFFFFFF;
    CDisplayPicture m_picture;
    bool m_stretch = false;
    CString m_backgroundPath;
    CCanvas* m_window = nullptr;
    CRepeatedShortage m_paintShortage;
};
