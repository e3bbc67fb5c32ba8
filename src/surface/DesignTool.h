#pragma once

class CDesignSurface;
class CDrawing;

// The event handler that a design surface forwards mouse, keyboard and
// context-menu events to; one tool is current on a surface at a time.
// Points are canvas pixels, already converted by the canvas window. The
// surface and the drawing are set by CDesignSurface::SetTool; neither is
// owned.
class CDesignTool {
public:
    virtual ~CDesignTool() = default;

    void SetSurface(CDesignSurface* surface) { m_surface = surface; }
    CDesignSurface* GetSurface() const { return m_surface; }
    void SetDrawing(CDrawing* drawing) { m_drawing = drawing; }
    CDrawing* GetDrawing() const { return m_drawing; }

    // The commands of the canvas context menus and the Delete key.
    virtual void OnLockCmd() = 0;         // 32786
    virtual void OnCopyCmd() = 0;         // 32787
    virtual void OnSendToBackCmd() = 0;   // 32785
    virtual void OnBringToFrontCmd() = 0; // 32784
    virtual void OnDeleteSelection() = 0;
    // 32788, with the point of the last right-button press on the canvas.
    virtual void OnPasteCmd(int x, int y) = 0;
    virtual void OnLButtonDblClk(int x, int y) = 0;
    // A virtual-key code.
    virtual void OnKeyUp(unsigned key) = 0;
    virtual void OnCmd32859() = 0;
    virtual void OnCmd32858() = 0;
    virtual void OnCmd32857() = 0;
    virtual void OnRButtonDown(int x, int y) = 0;
    virtual void OnMouseMove(int x, int y) = 0;
    virtual void OnLButtonUp(int x, int y) = 0;
    virtual bool OnDrag(int x, int y) = 0;
    virtual bool OnLButtonDown(int x, int y) = 0;
    // Nothing calls it; every tool does nothing in it.
    virtual void OnReservedEvent(int x, int y) = 0;

protected:
    CDesignSurface* m_surface = nullptr;
    CDrawing* m_drawing = nullptr;
};
