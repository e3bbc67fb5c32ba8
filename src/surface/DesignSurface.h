#pragma once

#include "base/CString.h"

#include <memory>
#include <vector>

class CCanvas;
class CCanvasObject;
class CDesignTool;
class CDesignView;
class CDrawObject;
class CDrawing;
class CMainWindowServices;
class CPendingEdit;
class CSkinElementVisitor;

// Runs one editor canvas: the canvas window hands it every mouse, keyboard
// and context-menu event in canvas pixels; it handles Delete, the arrow
// nudge, the cursor over objects and grips and the status-bar coordinates
// itself and forwards the rest to its one current tool. It keeps the
// selection, which refers only to objects of its drawing. Tool, drawing,
// view and canvas object belong to the owner.
class CDesignSurface {
public:
    CDesignSurface();
    virtual ~CDesignSurface();
    CDesignSurface(const CDesignSurface&) = delete;
    CDesignSurface& operator=(const CDesignSurface&) = delete;

    // Gives the tool this surface and this surface's drawing, then makes it
    // current; owners set the drawing first.
    void SetTool(CDesignTool* tool);
    CDesignTool* GetTool() const { return m_tool; }
    void SetDrawing(CDrawing* drawing) { m_drawing = drawing; }
    CDrawing* GetDrawing() const { return m_drawing; }
    void SetView(CDesignView* view) { m_view = view; }
    CDesignView* GetView() const { return m_view; }
    void SetCanvasObject(CCanvasObject* canvasObject) { m_canvasObject = canvasObject; }
    CCanvasObject* GetCanvasObject() const { return m_canvasObject; }

    // The application's services: the status bar of the main window, and the
    // visitor that the select tool hands every object it deletes. Not owned;
    // either may be left unset.
    void SetMainWindowServices(CMainWindowServices* services) { m_mainWindow = services; }
    void SetApplicationVisitor(CSkinElementVisitor* visitor) { m_visitor = visitor; }
    CSkinElementVisitor* GetApplicationVisitor() const { return m_visitor; }

    // The uncommitted edit of the rows (the property grid's open editor),
    // committed before every press, so that the edit reaches the object that
    // showed the rows before the press can select another. Not owned; null
    // clears it.
    void SetPendingEdit(CPendingEdit* edit) { m_pendingEdit = edit; }
    CPendingEdit* GetPendingEdit() const { return m_pendingEdit; }
    // Expires when the surface is destroyed, so that what registered with
    // it can tell whether it is still there.
    std::weak_ptr<const void> GetLifeToken() const { return m_life; }

    // Whether Ctrl was held at the mouse event being handled; the canvas
    // window sets it before every mouse event.
    void SetControlDown(bool down) { m_controlDown = down; }
    bool IsControlDown() const { return m_controlDown; }

    // Whether the mouse position goes to the status bar, whether the arrow
    // keys and Delete act on the selection, and whether Delete deletes.
    void SetShowCoordinates(bool show) { m_showCoordinates = show; }
    void SetKeyboardEnabled(bool enabled) { m_keyboard = enabled; }
    void SetDeleteKeyEnabled(bool enabled) { m_deleteKey = enabled; }

    // Adds the object to the drawing, topmost, and answers it.
    CDrawObject* AddObject(std::unique_ptr<CDrawObject> object);

    // Events, in canvas pixels, forwarded to the current tool; the presses
    // commit the pending edit first.
    void LButtonDown(int x, int y);
    void LButtonUp(int x, int y);
    void Drag(int x, int y);
    void RButtonDown(int x, int y);
    void LButtonDblClk(int x, int y);
    void LockCmd();
    void BringToFrontCmd();
    void SendToBackCmd();
    void CopyCmd();
    void PasteCmd(int x, int y);
    void DeleteSelection();
    void Cmd32859();
    void Cmd32858();
    void Cmd32857();
    // "(x,y)" to the status bar when coordinates are shown; then the tool.
    void OnMouseMove(int x, int y);
    // Delete or the nudge on every selected object when the keyboard is
    // enabled; then, in every case, the tool and a repaint.
    void OnKeyUp(unsigned key);
    // One pixel by an arrow key, through SetBoundsChecked.
    void Nudge(unsigned key, CDrawObject* object);

    // Repaints the view's window.
    void Invalidate();

    // Selection, in the order of selection, without duplicates.
    void Select(CDrawObject* object);
    void Deselect(const CDrawObject* object);
    void DeselectAt(int index);
    void ClearSelection() { m_selection.clear(); }
    bool IsSelected(const CDrawObject* object) const;
    const std::vector<CDrawObject*>& GetSelection() const { return m_selection; }
    int GetSelectionCount() const { return static_cast<int>(m_selection.size()); }
    // Null when nothing is selected (or the index is outside the selection).
    CDrawObject* GetFirstSelected() const { return GetSelectedAt(0); }
    CDrawObject* GetSelectedAt(int index) const;
    // Replaces entry 0 and keeps the others; nothing on an empty selection.
    void SetSingleSelection(CDrawObject* object);

    // The first selected object fills the property panel.
    void ShowSelectedProperties();
    // The rows go back to the canvas object when nothing is selected, else to
    // the first selected object; then a repaint.
    virtual void ApplyProperties();
    // The first object of that name becomes the only selection and shows its
    // properties; without one the selection is emptied and the canvas object
    // shows its properties.
    virtual void SelectByName(const CString& name);
    // The move cursor over an object's body, a resize cursor over a grip of a
    // selected unlocked object (a higher object first, a body before its
    // grips); false, leaving the cursor alone, elsewhere. Moves the drag
    // anchors of the objects it tests.
    bool UpdateCursor();
    // Whether the surface chose the cursor; the base leaves it to the window.
    virtual bool OnSetCursor() { return false; }

    bool Contains(const CDrawObject* object) const;
    // The hover tip of the view's window, then a repaint.
    void ShowTip(const CString& text, int x, int y);
    void HideTip();
    void MoveCanvas(int x, int y, int width, int height);

private:
    CCanvas* ViewWindow() const;
    void CommitPendingEdit();
    template <class Handler>
    void Forward(Handler handler);

    bool m_showCoordinates = true;
    CCanvasObject* m_canvasObject = nullptr;
    CDesignTool* m_tool = nullptr;
    CDrawing* m_drawing = nullptr;
    CDesignView* m_view = nullptr;
    std::vector<CDrawObject*> m_selection;
    bool m_deleteKey = true;
    bool m_keyboard = true;
    bool m_controlDown = false;
    CMainWindowServices* m_mainWindow = nullptr;
    CSkinElementVisitor* m_visitor = nullptr;
    CPendingEdit* m_pendingEdit = nullptr;
    std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};
