#pragma once

#include "surface/SelectTool.h"
#include "ui/Menu.h"

class CDesignViewDlg;
class CObjectNameList;

// The select tool of a page whose objects lie on a picture in a design view
// (the map and hotspot pages): the right button opens the objects' context
// menu (the first pop-up of menu 386) at the pointer, owned by the canvas
// window, so that its commands reach the surface; a drag on empty picture
// drags the picture with the pointer; every change of the selection refills
// the inspector's object list and shows the selection's properties.
class CPictureSelectTool : public CSelectTool {
public:
    // The design view and the list outlive the tool.
    CPictureSelectTool(CDesignViewDlg& designView, CObjectNameList& objectList);
    ~CPictureSelectTool() override;

    void OnRButtonDown(int x, int y) override;
    void OnDragEmpty(int dx, int dy) override;
    // The selection-changed hook.
    void OnChanged() override;

    // Whether OnChanged also repaints the surface (the hotspot page's does,
    // so that the link map's red line follows the selected hotspot).
    void SetRepaintOnChange(bool repaint) { m_repaintOnChange = repaint; }

private:
    CDesignViewDlg& m_designView;
    CObjectNameList& m_objectList;
    CMenu m_menu;
    bool m_repaintOnChange = false;
};
