/*
 * Builds the rows for an object's position and size, and later copies their numbers back into the
 * object. A number row is first handed to its category, which owns it, while m_rows keeps a
 * pointer to it by slot. Build or BuildSizeOnly has to run before the other public calls do
 * anything, since a slot that is empty or whose row is gone reads as null and is skipped.
 */
#include "props/PlacementRows.h"

#include "props/PropertyCategoryItem.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyStringIds.h"
#include "props/PropertyValueItem.h"
#include "surface/DrawObject.h"

namespace {

std::unique_ptr<CPropertyValueItem> NumberRow(int captionId, long value, int descriptionId, bool readOnly)
{
    auto row = MakeNumberRow(captionId, value, descriptionId);
    if (readOnly) {
        row->SetReadOnly();
    }
    return row;
}

} // namespace

// Does not empty the slots itself, because Build has already kept X and Y when it calls this. With
// 640 and 480 the category's summary text is "640,480".
std::unique_ptr<CPropertyCategoryItem> CPlacementRows::SizeCategory(int width, int height, bool readOnly,
                                                                    int sizeDescriptionId)
{
    auto size = MakeCategoryRow(IDS_PROP_SIZE, false, true, sizeDescriptionId);
    m_rows.Keep(kWidth, size->AddItem(NumberRow(IDS_PROP_WIDTH, width, IDS_PROP_WIDTH_DESC, readOnly)));
    m_rows.Keep(kHeight, size->AddItem(NumberRow(IDS_PROP_HEIGHT, height, IDS_PROP_HEIGHT_DESC, readOnly)));
    return size;
}

std::unique_ptr<CPropertyCategoryItem> CPlacementRows::Build(const CDrawObject& object, int positionDescriptionId,
                                                             int sizeDescriptionId)
{
    m_rows.Reset();
    bool locked = object.IsLocked();
    auto head = MakeCategoryRow(IDS_PROP_PLACEMENT, true, true, IDS_PROP_PLACEMENT_DESC);
    auto position = MakeCategoryRow(IDS_PROP_POSITION, false, true, positionDescriptionId);
    m_rows.Keep(kX, position->AddItem(NumberRow(IDS_PROP_X, object.GetX(), IDS_PROP_X_DESC, locked)));
    m_rows.Keep(kY, position->AddItem(NumberRow(IDS_PROP_Y, object.GetY(), IDS_PROP_Y_DESC, locked)));
    // Moving the category hands over a pointer and leaves the rows where they are, so the X and Y
    // kept above stay valid.
    head->AddItem(std::move(position));
    head->AddItem(SizeCategory(object.GetWidth(), object.GetHeight(), locked, sizeDescriptionId));
    return head;
}

std::unique_ptr<CPropertyCategoryItem> CPlacementRows::BuildSizeOnly(int width, int height, bool readOnly,
                                                                     int sizeDescriptionId)
{
    // With the slots emptied, GetX and GetY answer null, so a later Apply leaves the position
    // alone.
    m_rows.Reset();
    auto head = MakeCategoryRow(IDS_PROP_PLACEMENT, true, true, IDS_PROP_PLACEMENT_DESC);
    head->AddItem(SizeCategory(width, height, readOnly, sizeDescriptionId));
    return head;
}

void CPlacementRows::Apply(CDrawObject& object, bool withSize) const
{
    if (const CPropertyItem* x = GetX()) {
        object.SetX(static_cast<int>(x->GetNumberValue()));
    }
    if (const CPropertyItem* y = GetY()) {
        object.SetY(static_cast<int>(y->GetNumberValue()));
    }
    if (withSize) {
        ApplySize(object);
    }
}

void CPlacementRows::ApplySize(CDrawObject& object) const
{
    if (const CPropertyItem* width = GetWidth()) {
        object.SetWidth(static_cast<int>(width->GetNumberValue()));
    }
    if (const CPropertyItem* height = GetHeight()) {
        object.SetHeight(static_cast<int>(height->GetNumberValue()));
    }
}

// Changes the rows and not the object; the grid needs a repaint afterwards.
void CPlacementRows::ShowSize(int width, int height) const
{
    if (CPropertyItem* row = GetWidth()) {
        row->SetIntValue(width);
    }
    if (CPropertyItem* row = GetHeight()) {
        row->SetIntValue(height);
    }
}

// A row cannot be made writable again; that takes a new build.
void CPlacementRows::SetSizeReadOnly() const
{
    if (CPropertyItem* row = GetWidth()) {
        row->SetReadOnly();
    }
    if (CPropertyItem* row = GetHeight()) {
        row->SetReadOnly();
    }
}
