#pragma once

#include "props/CurrentPropertyPanel.h"
#include "props/KeptRows.h"
#include "props/PlacementRows.h"
#include "props/PropertyCategoryItem.h"
#include "props/PropertyPanelInterface.h"
#include "props/PropertyRowFactory.h"
#include "props/PropertyStringIds.h"
#include "skin/SkinField.h"
#include "skin/SkinXmlValues.h"

// The operations that run a kind's table (skin/SkinField.h) on an element.

// The rows that an element built at its last FillProperties: the placement
// head and the rows of its categories, one slot per row of the table.
struct CSkinRowState {
    CPlacementRows placement;
    CKeptRows rows;
};

// Adds each category of the table with its rows to the panel, keeping the
// rows in the state's slots.
template <class E>
void AddSkinCategories(CPropertyPanelInterface& panel, const E& element, const CSkinKind<E>& kind, CSkinRowState& state)
{
    state.rows.Reset();
    int slot = 0;
    for (const CSkinCategory<E>& category : kind.categories) {
        auto item = MakeCategoryRow(category.caption, true, true, category.description);
        for (const CSkinRow<E>& row : category.rows) {
            state.rows.Keep(slot++, item->AddItem(row.make(element)));
        }
        panel.AddItem(std::move(item));
    }
}

// Clears the current property panel and fills it: the placement head, then
// each category of the table with its rows; then `adjust` (a kind's last
// touches on the rows built) and the panel's refresh. Nothing without a
// panel.
template <class E>
void FillSkinProperties(const E& element, const CSkinKind<E>& kind, CSkinRowState& state,
                        const std::function<void()>& adjust = {})
{
    CPropertyPanelInterface* panel = GetCurrentPropertyPanel();
    if (!panel) {
        return;
    }
    panel->Clear();
    panel->AddItem(state.placement.Build(element, kind.positionDescription, kind.sizeDescription));
    AddSkinCategories(*panel, element, kind, state);
    if (adjust) {
        adjust();
    }
    panel->Refresh();
}

// Reads the rows of the table's categories back, in row order (the head is
// the caller's: state.placement).
template <class E>
void ApplySkinRows(E& element, const CSkinKind<E>& kind, const CSkinRowState& state)
{
    int slot = 0;
    for (const CSkinCategory<E>& category : kind.categories) {
        for (const CSkinRow<E>& row : category.rows) {
            const CPropertyItem* item = state.rows.Get(slot++);
            if (item && row.read) {
                row.read(element, *item);
            }
        }
    }
}

// The head through the element's setters, then the table's rows.
template <class E>
void ApplySkinProperties(E& element, const CSkinKind<E>& kind, const CSkinRowState& state)
{
    state.placement.Apply(element);
    ApplySkinRows(element, kind, state);
}

// The table's children appended to the control, in their order.
template <class E>
void WriteSkinChildren(const E& element, const CSkinKind<E>& kind, const CNode& control, const CString& folder)
{
    for (const CSkinXml<E>& child : kind.xml) {
        child.write(element, control, folder);
    }
}

// The table's children read from the control through the element's setters.
template <class E>
void ReadSkinChildren(E& element, const CSkinKind<E>& kind, const CNode& control, const CSkinPathResolver& resolve)
{
    for (const CSkinXml<E>& child : kind.xml) {
        child.read(element, control, resolve);
    }
}

// A new SkinElement holding the control: Position (X, Y), Size (Height,
// Width), then the table's children in their order.
template <class E, class C>
CSkinElementType SaveSkinXml(const E& element, const CSkinKind<E>& kind, const CString& folder,
                             void (CSkinElementType::*add)(C&))
{
    C control;
    CLocationType position = MakeLocationXml(element.GetX(), element.GetY());
    control.AddPosition(position);
    CSizeType size = MakeSizeXml(element.GetWidth(), element.GetHeight());
    control.AddSize(size);
    WriteSkinChildren(element, kind, control, folder);
    CSkinElementType entry;
    (entry.*add)(control);
    return entry;
}

// The bounds (SetBounds) and every child of the table through the
// element's setters. A missing child throws the binding's "Not found".
template <class E, class C>
void LoadSkinXml(E& element, const CSkinKind<E>& kind, const C& control, const CSkinPathResolver& resolve)
{
    CLocationType position = control.GetPosition();
    CSizeType size = control.GetSize();
    element.SetBounds(position.GetX(), position.GetY(), size.GetWidth(), size.GetHeight());
    ReadSkinChildren(element, kind, control, resolve);
}
