#include "editing/WindowPreviewBox.h"

#include "editing/DocumentContext.h"
#include "editing/WindowPreviewStringIds.h"
#include "gdi/Bitmap.h"
#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "gdi/RasterOps.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyPanelInterface.h"
#include "props/PropertyRowFactory.h"
#include "res/ResourceLibrary.h"
#include "res/StringIds.h"
#include "skin/WindowElement.h"
#include "surface/DesignView.h"

#include <initializer_list>
#include <new>

namespace {

// Row slots, in the order the rows are read back.
constexpr int kBorderColorRow = 0;
constexpr int kBorderDragColorRow = 1;
constexpr int kTitleColorRow = 2;
constexpr int kTitleDragColorRow = 3;
constexpr int kFirstImageRow = 4;

} // namespace

CWindowPreviewBox::CWindowPreviewBox(const CDocumentContext& context, CDesignView& skinView)
    : m_context(context),
      m_skinView(skinView)
{
    m_images.fill(LoadResString(IDS_DEFAULT_IMAGE));
}

void CWindowPreviewBox::ReloadResources()
{
    m_picture.LoadFromFile(m_images[0]);
}

CString CWindowPreviewBox::GetName() const
{
    return LoadResString(IDS_WINDOW_PREVIEW_NAME);
}

void CWindowPreviewBox::FillProperties()
{
    if (!m_panel) {
        return;
    }
    m_panel->Clear();
    m_rows.Reset();
    // The two colour categories, alike: two colour rows each.
    struct ColorRow {
        int slot;
        int captionId;
        COLORREF color;
        int descriptionId;
    };
    const auto colorCategory = [this](int captionId, std::initializer_list<ColorRow> rows) {
        auto category = MakeCategoryRow(captionId, true, false, 0);
        for (const ColorRow& row : rows) {
            m_rows.Keep(row.slot, category->AddItem(MakeColorRow(row.captionId, row.color, row.descriptionId)));
        }
        m_panel->AddItem(std::move(category));
    };
    colorCategory(IDS_WINDOW_PREVIEW_BORDER, {{kBorderColorRow, IDS_WINDOW_PREVIEW_BORDER_COLOR, m_borderColor,
                                               IDS_WINDOW_PREVIEW_BORDER_COLOR_DESC},
                                              {kBorderDragColorRow, IDS_WINDOW_PREVIEW_BORDER_DRAG_COLOR,
                                               m_borderDragColor, IDS_WINDOW_PREVIEW_BORDER_DRAG_COLOR_DESC}});
    colorCategory(IDS_WINDOW_PREVIEW_TITLE_BAR,
                  {{kTitleColorRow, IDS_WINDOW_PREVIEW_TITLE_COLOR, m_titleColor, IDS_WINDOW_PREVIEW_TITLE_COLOR_DESC},
                   {kTitleDragColorRow, IDS_WINDOW_PREVIEW_TITLE_DRAG_COLOR, m_titleDragColor,
                    IDS_WINDOW_PREVIEW_TITLE_DRAG_COLOR_DESC}});

    auto closeButton = MakeCategoryRow(IDS_WINDOW_PREVIEW_CLOSE_BUTTON, true, false, 0);
    constexpr int captions[] = {IDS_WINDOW_PREVIEW_IMAGE, IDS_WINDOW_PREVIEW_MO_IMAGE, IDS_WINDOW_PREVIEW_MD_IMAGE};
    constexpr int descriptions[] = {IDS_WINDOW_PREVIEW_IMAGE_DESC, IDS_WINDOW_PREVIEW_MO_IMAGE_DESC,
                                    IDS_WINDOW_PREVIEW_MD_IMAGE_DESC};
    for (int i = 0; i < 3; ++i) {
        m_rows.Keep(kFirstImageRow + i, closeButton->AddItem(MakeDialogRow(captions[i], m_images[i], kDialogImageFile,
                                                                           kClearToDefaultImage, descriptions[i])));
    }
    m_panel->AddItem(std::move(closeButton));
    m_panel->Refresh();
}

void CWindowPreviewBox::ApplyProperties()
{
    const auto readColor = [this](int slot, COLORREF& color) {
        if (const CPropertyItem* row = m_rows.Get(slot)) {
            color = row->GetColorValue();
        }
    };
    readColor(kBorderColorRow, m_borderColor);
    readColor(kBorderDragColorRow, m_borderDragColor);
    readColor(kTitleColorRow, m_titleColor);
    readColor(kTitleDragColorRow, m_titleDragColor);
    for (int i = 0; i < 3; ++i) {
        if (const CPropertyItem* row = m_rows.Get(kFirstImageRow + i)) {
            m_images[i] = row->GetTextValue();
        }
    }
    ReloadResources();
}

std::unique_ptr<CDrawObject> CWindowPreviewBox::CreateAt(int x, int y) const
{
    auto box = std::make_unique<CWindowPreviewBox>(m_context, m_skinView);
    box->SetPropertyPanel(m_panel);
    box->SetBoundsChecked(x, y, kCreatedSize, kCreatedSize);
    return box;
}

void CWindowPreviewBox::Draw(CDC& dc)
{
    const int x = GetX();
    const int y = GetY();
    const int w = GetWidth();
    const int h = GetHeight();
    CBrush oldBrush = dc.SelectObject(CBrush(m_titleColor));
    dc.Rectangle(x, y, x + w, y + kTitleBarHeight);
    CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 2, m_borderColor));
    dc.SelectObject(CBrush(0xFFFFFF));
    dc.Rectangle(x, y + kTitleBarHeight, x + w, y + h);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);

    DrawSkin(dc, CRect(x + 1, y + kTitleBarHeight + 1, x + w - 2, y + h - 2));
    if (m_picture.IsLoaded()) {
        m_picture.Draw(dc, CRect(x + w - 20, y + 1, x + w - 2, y + kTitleBarHeight - 1));
    }
    const CString& title = m_context.GetSkinWindow().GetTitle();
    const CSize text = dc.GetTextExtent(title);
    dc.TextOut(x + (w - text.cx) / 2, y + (kTitleBarHeight - text.cy) / 2, title);
}

void CWindowPreviewBox::DrawSkin(CDC& dc, const CRect& into)
{
    const CWindowElement& window = m_context.GetSkinWindow();
    const int width = window.GetWidth();
    const int height = window.GetHeight();
    if (width <= 0 || height <= 0 || into.IsRectEmpty()) {
        return;
    }
    // The skin as its page draws it, without the selection marks.
    try {
        CBitmap skin;
        if (!skin.CreateCompatibleBitmap(&dc, width, height)) {
            throw std::bad_alloc();
        }
        CDC skinDc(skin);
        m_skinView.DrawBackground(skinDc);
        m_skinView.DrawObjects(skinDc);
        dc.StretchBlt(into.left, into.top, into.Width(), into.Height(), &skinDc, 0, 0, width, height, SRCCOPY);
    } catch (const std::bad_alloc&) {
        m_shortage.Report();
    }
}
