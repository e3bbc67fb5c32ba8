/*
 * Passes tree calls on to a wxTreeCtrl and gives empty results when the attached window is not
 * one. Callers see a list of top items, which in the toolkit's tree are children of one root that
 * InsertItem makes when it is first needed.
 */
#include "ui/TreeCtrl.h"

#include "ui/WxText.h"

#include <wx/treectrl.h>

namespace {

wxTreeCtrl* Tree(wxWindow* window)
{
    return dynamic_cast<wxTreeCtrl*>(window);
}

} // namespace

wxTreeItemId CTreeCtrl::InsertItem(const CString& text, const wxTreeItemId& parent)
{
    auto* tree = Tree(GetWx());
    if (!tree)
        return {};
    if (parent.IsOk())
        return tree->AppendItem(parent, ToWx(text));
    // Top items hang under the hidden root.
    wxTreeItemId root = tree->GetRootItem();
    // The root is missing in a new tree and again after DeleteAllItems, which removes it with the
    // rest, so it is made here on demand.
    if (!root.IsOk())
        root = tree->AddRoot(wxString());
    return tree->AppendItem(root, ToWx(text));
}

bool CTreeCtrl::SelectItem(const wxTreeItemId& item)
{
    auto* tree = Tree(GetWx());
    // True means that the request was passed on to the toolkit.
    if (!tree || !item.IsOk())
        return false;
    tree->SelectItem(item);
    return true;
}

wxTreeItemId CTreeCtrl::GetSelectedItem() const
{
    auto* tree = Tree(GetWx());
    return tree ? tree->GetSelection() : wxTreeItemId();
}

CString CTreeCtrl::GetItemText(const wxTreeItemId& item) const
{
    auto* tree = Tree(GetWx());
    return tree && item.IsOk() ? FromWx(tree->GetItemText(item)) : CString();
}

bool CTreeCtrl::DeleteAllItems()
{
    auto* tree = Tree(GetWx());
    if (!tree)
        return false;
    tree->DeleteAllItems();
    return true;
}

int CTreeCtrl::GetCount() const
{
    auto* tree = Tree(GetWx());
    return tree ? static_cast<int>(tree->GetCount()) : 0; // the hidden root is not counted
}
