#pragma once

#include "editing/SkinTools.h"
#include "ui/Dialog.h"
#include "ui/ImageList.h"
#include "ui/ToolBar.h"

// A small dialog of the skin page that holds one tool bar of skin tools:
// check buttons top to bottom with their texts beside their pictures, and
// the tools' tips. A click is a tool command of the application's route,
// whose update handlers check the current tool's button. A tool bar that
// cannot be made or loaded leaves the dialog empty.
class CSkinToolBarDlg : public CDialog {
public:
    static constexpr int kBarWidth = 150;
    static constexpr int kBarHeight = 1000;
    static constexpr int kPictureSize = 16;
    static constexpr COLORREF kTransparent = 0xFF00FF;

    // False when the tool bar could not be made or loaded.
    bool OnInitDialog() override;
    // Enter and Escape do nothing.
    void OnOK() override {}
    void OnCancel() override {}

    bool IsLoaded() const { return m_loaded; }
    CToolBar& GetToolBar() { return m_toolBar; }

protected:
    CSkinToolBarDlg(int templateId, int toolBarId, int bitmapId, ESkinToolBar bar);

private:
    bool BuildToolBar();

    int m_toolBarId;
    int m_bitmapId;
    ESkinToolBar m_bar;
    bool m_loaded = false;
    CToolBar m_toolBar;
    CImageList m_normal;
    CImageList m_hot;
    CImageList m_disabled;
};
