#pragma once

#include "surface/HandleTool.h"

class CDC;
class CDrawObject;

// One of the eight grips of a drawable: a 6 x 6 square set 2 pixels off the
// owner's bounds. While the user drags it, it is the surface's current tool
// and resizes its owner step by step through SetBoundsChecked; the release
// gives the tool role back.
class CResizeHandle : public CHandleTool {
public:
    static constexpr int kSize = 6;

    CResizeHandle() = default;
    CResizeHandle(const CResizeHandle&) = delete;
    CResizeHandle& operator=(const CResizeHandle&) = delete;

    void SetOwner(CDrawObject* owner) { m_owner = owner; }
    CDrawObject* GetOwner() const { return m_owner; }

    // Stores the point and the owner's bounds at the press; answers false.
    bool OnLButtonDown(int x, int y) override;
    bool OnDrag(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    void OnLockCmd() override {}
    void OnCopyCmd() override {}
    void OnSendToBackCmd() override {}
    void OnBringToFrontCmd() override {}
    void OnDeleteSelection() override {}
    void OnPasteCmd(int x, int y) override {}
    void OnLButtonDblClk(int x, int y) override {}
    void OnKeyUp(unsigned key) override {}
    void OnCmd32859() override {}
    void OnCmd32858() override {}
    void OnCmd32857() override {}
    void OnRButtonDown(int x, int y) override {}
    void OnMouseMove(int x, int y) override {}
    void OnReservedEvent(int x, int y) override {}

    // The grip's top left corner.
    virtual int GetLeft() const = 0;
    virtual int GetTop() const = 0;
    // Moves the handle's edges by the offset from the last point.
    virtual void DragTo(int px, int py) = 0;
    // Strictly inside the grip: its border pixels do not count.
    virtual bool HitTest(int px, int py) const;
    // The grip with the pen and brush selected into the context.
    virtual void Draw(CDC& dc) const;

    // Makes the handle the surface's current tool, keeping the tool it
    // replaces; Deactivate makes that tool current again.
    void Activate(CDesignSurface* surface);
    void Deactivate();
    bool IsActive() const { return m_active; }

protected:
    // The edges a grip moves.
    struct Edges {
        bool left;
        bool top;
        bool right;
        bool bottom;
    };

    // Grip corners: centred on a side, or 2 pixels beyond an edge.
    int GripCentreLeft() const;
    int GripLeftLeft() const;
    int GripRightLeft() const;
    int GripMiddleTop() const;
    int GripAboveTop() const;
    int GripBelowTop() const;

    // Moves the edges by the offset of (px, py) from the last point, applied
    // to the owner's current bounds through SetBoundsChecked. A left edge
    // moves only while it stays left of the right edge at the press, a top
    // edge only while it stays above the bottom edge at the press; when one
    // would pass, the whole step is dropped.
    void DragEdges(int px, int py, Edges edges);

    CDrawObject* m_owner = nullptr;
    int m_lastX = 0;
    int m_lastY = 0;
    int m_savedHeight = 0;
    int m_savedWidth = 0;
    int m_savedX = 0;
    int m_savedY = 0;

private:
    bool m_active = false;
    CDesignTool* m_previous = nullptr;
};
