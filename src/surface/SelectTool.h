#pragma once

#include "surface/CanvasTool.h"
#include "surface/DrawObjectRef.h"

#include <vector>

class CDrawObject;

// The tool that selects, moves, locks, layers, copies, pastes and deletes
// drawables, and hands a drag that starts on a grip over to that resize
// handle. Pages derive their tools from it and change its behaviour through
// the hooks. Its arrays refer to objects that the drawings own; an object
// destroyed by anyone drops out of them.
class CSelectTool : public CCanvasTool {
public:
    CSelectTool();
    ~CSelectTool() override;

    void OnLockCmd() override;
    void OnCopyCmd() override;
    void OnSendToBackCmd() override;
    void OnBringToFrontCmd() override;
    void OnDeleteSelection() override;
    void OnPasteCmd(int x, int y) override;
    void OnLButtonDblClk(int x, int y) override;
    void OnKeyUp(unsigned key) override;
    void OnCmd32859() override {}
    void OnCmd32858() override {}
    void OnCmd32857() override {}
    void OnRButtonDown(int x, int y) override {}
    void OnMouseMove(int x, int y) override {}
    void OnLButtonUp(int x, int y) override;
    bool OnDrag(int x, int y) override;
    bool OnLButtonDown(int x, int y) override;
    void OnReservedEvent(int x, int y) override {}

    // Hooks.
    virtual bool CanMultiSelect() { return true; }
    virtual void ClearSelection();
    virtual void AddToSelection(CDrawObject* object);
    virtual void OnDoubleClickObject(int x, int y, CDrawObject* object) {}
    // The offset of the pointer from the press point, at every drag step
    // with nothing selected.
    virtual void OnDragEmpty(int dx, int dy) {}
    virtual void OnAfterLButtonDown(int x, int y) {}
    virtual bool CanPaste(CDrawObject* object) { return true; }
    virtual void OnAfterPaste(int x) {}
    virtual void OnBeforePaste() {}
    virtual void OnAfterMove() {}
    virtual bool CanSelect(CDrawObject* object) { return true; }
    virtual void OnChanged() {}
    virtual void OnAfterLButtonUp(int x, int y) {}
    // Duplicates the clipboard's objects so that the leftmost lands on the
    // point and the others keep their offsets to it.
    virtual void PasteAt(int x, int y);

    // The topmost object whose HitTest holds the point, or null.
    CDrawObject* HitTest(int x, int y) const;
    void SelectIfAllowed(CDrawObject* object);
    // Empties the clipboard, the drag array and the pasted array.
    void ResetArrays();
    void ClearSelectionV() { ClearSelection(); }
    void SetHandlesEnabled(bool enabled) { m_handlesEnabled = enabled; }

    // The arrays' objects that still exist, in order.
    std::vector<CDrawObject*> GetClipboard() const { return Live(m_clipboard); }
    std::vector<CDrawObject*> GetPasted() const { return Live(m_pasted); }
    std::vector<CDrawObject*> GetDragged() const { return Live(m_dragged); }
    // The clipboard refers to these objects from now on (a cut keeps its own
    // copies there); the caller keeps them alive.
    void SetClipboard(const std::vector<CDrawObject*>& objects);

protected:
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_moved = false;
    bool m_draggingObjects = false;
    bool m_handlesEnabled = true;

private:
    static std::vector<CDrawObject*> Live(const std::vector<CDrawObjectRef>& refs);
    static std::vector<CDrawObjectRef> Refs(const std::vector<CDrawObject*>& objects);
    // The first selected object to the top (or the bottom) of the drawing.
    void MoveFirstSelected(bool toFront);
    bool PressHandles(int x, int y);
    bool HandOverToHandle();
    void FocusCanvas();

    std::vector<CDrawObjectRef> m_dragged;
    std::vector<CDrawObjectRef> m_clipboard;
    std::vector<CDrawObjectRef> m_pasted;
};
