/*
 * Builds a page's tool bar in one call: the buttons first, then their check styles, pictures,
 * sizes and tips, since the later steps address buttons that the template has to supply.
 */
#include "windows/pages/PageToolBar.h"

#include "ui/ResourceSource.h"

namespace {

constexpr COLORREF kTransparent = RGB(255, 0, 255);
const CSize kImageSize(26, 26);
const CSize kButtonSize(36, 32); // the picture plus 10 across and 6 down

void Fill(CImageList& list, int bitmapId)
{
    // A missing strip leaves the buttons without pictures.
    if (list.Create(kImageSize.cx, kImageSize.cy, 10)) {
        list.Add(CUiBitmap::Load(bitmapId), kTransparent);
    }
}

} // namespace

bool CPageToolBar::Create(CWnd* owner, int toolbarId, CPictures pictures, std::initializer_list<int> checkButtons,
                          std::initializer_list<std::pair<int, int>> tips)
{
    // The template is loaded only into a bar that was created, because the second test is skipped
    // when the first fails.
    if (!m_bar.Create(owner, 0) || !m_bar.LoadToolBar(toolbarId)) {
        return false;
    }
    for (int index : checkButtons) {
        m_bar.SetButtonStyle(index, TBBS_CHECKBOX);
    }
    Fill(m_normal, pictures.normal);
    Fill(m_hot, pictures.hot);
    Fill(m_disabled, pictures.disabled);
    // The lists go in by address; as members they outlast this call.
    m_bar.SetImageLists(&m_normal, &m_hot, &m_disabled);
    m_bar.SetSizes(kButtonSize, kImageSize);
    for (const auto& [commandId, stringId] : tips) {
        m_bar.SetButtonTip(m_bar.CommandToIndex(commandId), LoadUiString(stringId));
    }
    return true;
}
