#include "editing/FilledRectObject.h"

#include "editing/InspectorStringIds.h"
#include "gdi/DC.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyKinds.h"
#include "props/PropertyPanelInterface.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyValueItem.h"
#include "res/ResourceLibrary.h"
#include "surface/DesignView.h"
#include "tourobjects/TruncatedInt.h"

namespace {

std::unique_ptr<CPropertyValueItem> InformationRow(std::unique_ptr<CPropertyValueItem> row)
{
    row->SetReadOnly();
    return row;
}

} // namespace

void CFilledRectObject::SetImagePath(const CString& path)
{
    m_imagePath = path;
    m_picture.Release();
    if (!path.IsEmpty()) {
        m_picture.LoadFromFile(path);
    }
}

CString CFilledRectObject::GetName() const
{
    return LoadResString(IDS_AREA_NAME);
}

void CFilledRectObject::FillProperties()
{
    if (!m_panel) {
        return;
    }
    m_panel->Clear();
    m_rows.Reset();

    auto window = MakeCategoryRow(IDS_AREA_WINDOW, true, true, 0);
    window->AddItem(InformationRow(MakeNumberRow(IDS_AREA_WINDOW_WIDTH, m_tourWindow.cx, IDS_AREA_WINDOW_WIDTH_DESC)));
    window->AddItem(
        InformationRow(MakeNumberRow(IDS_AREA_WINDOW_HEIGHT, m_tourWindow.cy, IDS_AREA_WINDOW_HEIGHT_DESC)));
    window->AddItem(InformationRow(MakeColorRow(IDS_AREA_BACKGROUND, kCanvasColor, IDS_AREA_BACKGROUND_DESC)));
    m_panel->AddItem(std::move(window));

    auto picture = MakeCategoryRow(IDS_AREA_PICTURE, true, true, 0);
    m_rows.Keep(kImageRow, picture->AddItem(MakeDialogRow(IDS_AREA_IMAGE, m_imagePath, kDialogImageFile, kClearToEmpty,
                                                          IDS_AREA_IMAGE_DESC)));
    picture->AddItem(
        InformationRow(MakeNumberRow(IDS_AREA_PICTURE_WIDTH, m_picture.GetWidth(), IDS_AREA_PICTURE_WIDTH_DESC)));
    picture->AddItem(
        InformationRow(MakeNumberRow(IDS_AREA_PICTURE_HEIGHT, m_picture.GetHeight(), IDS_AREA_PICTURE_HEIGHT_DESC)));
    m_panel->AddItem(std::move(picture));

    auto bar = MakeCategoryRow(IDS_AREA_BAR, true, true, 0);
    m_rows.Keep(kXRow, bar->AddItem(MakeNumberRow(IDS_AREA_X, GetX(), IDS_AREA_X_DESC)));
    m_rows.Keep(kYRow, bar->AddItem(MakeNumberRow(IDS_AREA_Y, GetY(), IDS_AREA_Y_DESC)));
    m_rows.Keep(kWidthRow, bar->AddItem(MakeNumberRow(IDS_AREA_WIDTH, GetWidth(), IDS_AREA_WIDTH_DESC)));
    m_rows.Keep(kHeightRow, bar->AddItem(MakeNumberRow(IDS_AREA_HEIGHT, GetHeight(), IDS_AREA_HEIGHT_DESC)));
    m_rows.Keep(kColorRow, bar->AddItem(MakeColorRow(IDS_AREA_COLOR, m_color, IDS_AREA_COLOR_DESC)));
    m_panel->AddItem(std::move(bar));
    m_panel->Refresh();
}

void CFilledRectObject::ApplyProperties()
{
    if (const CPropertyItem* row = m_rows.Get(kImageRow)) {
        SetImagePath(row->GetTextValue());
    }
    if (const CPropertyItem* row = m_rows.Get(kXRow)) {
        SetX(ClampedInt(row->GetNumberValue()));
    }
    if (const CPropertyItem* row = m_rows.Get(kYRow)) {
        SetY(ClampedInt(row->GetNumberValue()));
    }
    if (const CPropertyItem* row = m_rows.Get(kWidthRow)) {
        SetWidth(ClampedInt(row->GetNumberValue()));
    }
    if (const CPropertyItem* row = m_rows.Get(kHeightRow)) {
        SetHeight(ClampedInt(row->GetNumberValue()));
    }
    if (const CPropertyItem* row = m_rows.Get(kColorRow)) {
        m_color = row->GetColorValue();
    }
    if (m_view) {
        m_view->SetBackgroundPath(m_imagePath);
        m_view->ReloadBackground();
    }
}

std::unique_ptr<CDrawObject> CFilledRectObject::CreateAt(int x, int y) const
{
    auto rect = std::make_unique<CFilledRectObject>();
    rect->SetBoundsChecked(x, y, kDefaultSize, kDefaultSize);
    return rect;
}

void CFilledRectObject::Draw(CDC& dc)
{
    FillBounds(dc, m_color);
}
