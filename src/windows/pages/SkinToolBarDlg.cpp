/*
 * Fills a dialog with one vertical tool bar: resource first, then pictures, then each button's
 * style, text and tip. The buttons must be loaded before the loop, which runs over their count.
 */
#include "windows/pages/SkinToolBarDlg.h"

#include "ui/FrameWnd.h"

#include <algorithm>

CSkinToolBarDlg::CSkinToolBarDlg(int templateId, int toolBarId, int bitmapId, ESkinToolBar bar)
    : CDialog(templateId),
      m_toolBarId(toolBarId),
      m_bitmapId(bitmapId),
      m_bar(bar)
{
}

bool CSkinToolBarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_loaded = BuildToolBar();
    return m_loaded;
}

bool CSkinToolBarDlg::BuildToolBar()
{
    if (!m_toolBar.Create(this, TBS_LIST | TBS_VERTICAL, AFX_IDW_TOOLBAR) || !m_toolBar.LoadToolBar(m_toolBarId))
        return false;
    const CUiBitmap strip = CUiBitmap::Load(m_bitmapId);
    // All three lists get the same strip, so normal, hot and disabled buttons start from the same
    // pictures.
    for (CImageList* list : {&m_normal, &m_hot, &m_disabled}) {
        if (list->Create(kPictureSize, kPictureSize, 1))
            list->Add(strip, kTransparent);
    }
    m_toolBar.SetImageLists(&m_normal, &m_hot, &m_disabled);
    const std::vector<CString> texts = SkinToolBarTexts(m_bar);
    for (int index = 0; index < m_toolBar.GetCount(); ++index) {
        // The check style lets a button stay pressed while its tool is current.
        m_toolBar.SetButtonStyle(index, TBBS_CHECKBOX);
        // Texts are matched by position; buttons beyond the last text keep what they have.
        if (index < static_cast<int>(texts.size()))
            m_toolBar.SetButtonText(index, texts[static_cast<size_t>(index)]);
        m_toolBar.SetButtonTip(index, SkinToolTip(m_toolBar.GetItemID(index)));
    }
    m_toolBar.SetSizes(CSize(kBarWidth, 68), CSize(kPictureSize, kPictureSize));
    m_toolBar.MoveWindow(0, 0, kBarWidth, kBarHeight, true);
    m_toolBar.ShowWindow(SW_SHOW);
    m_toolBar.EnableWindow(true);
    return true;
}
