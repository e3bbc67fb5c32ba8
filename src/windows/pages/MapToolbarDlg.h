#pragma once

#include "windows/common/PaneDialog.h"
#include "windows/pages/PageToolBar.h"

// The small dialog that carries the map page's tool bar (template 198):
// loading and removing the map picture, the view modes, the select tool
// and the placing tools, with their tips. Its commands go on to the
// application.
class CMapToolbarDlg : public CPaneDialog {
public:
    CMapToolbarDlg();

    CToolBar& GetToolBar() { return m_toolBar.GetBar(); }

protected:
    bool OnInitDialog() override;

private:
    CPageToolBar m_toolBar;
};
