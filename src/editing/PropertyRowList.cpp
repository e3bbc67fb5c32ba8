/*
 * Keeps the flat list of rows that the grid shows and changes it as categories open and close. A
 * category's listed descendants stand directly after it, and its open flag tells whether its
 * children are listed; Toggle relies on both. AlphabeticalRows builds a separate sorted list but
 * closes rows in place, so the flags may no longer match the list it was given.
 */
#include "editing/PropertyRowList.h"

#include "props/PropertyCategoryItem.h"
#include "props/PropertyItem.h"

#include <algorithm>

namespace {

// Whether `row` lies beneath `category`, at any depth.
bool IsBeneath(const CPropertyItem* row, const CPropertyItem* category)
{
    // Starts at the parent, so a category is not beneath itself.
    for (const CPropertyItem* parent = row->GetParent(); parent; parent = parent->GetParent()) {
        if (parent == category) {
            return true;
        }
    }
    return false;
}

} // namespace

CPropertyItem* CPropertyRowList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    return m_rows[index];
}

int CPropertyRowList::IndexOf(const CPropertyItem* row) const
{
    auto found = std::find(m_rows.begin(), m_rows.end(), row);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void CPropertyRowList::AddExpanded(CPropertyItem* row)
{
    m_rows.push_back(row);
    if (!row->IsCategory()) {
        return;
    }
    row->SetOpen(true);
    for (int i = 0; i < row->GetChildCount(); ++i) {
        CPropertyItem* child = row->GetChild(i);
        m_rows.push_back(child);
        if (child->IsCategory()) {
            child->SetOpen(true);
            for (int k = 0; k < child->GetChildCount(); ++k) {
                // Rows at this depth are added with their open flag unchanged, and their own
                // children are not listed.
                m_rows.push_back(child->GetChild(k));
            }
        }
    }
}

bool CPropertyRowList::Toggle(int index)
{
    CPropertyItem* row = GetAt(index);
    if (!row || !row->IsCategory()) {
        return false;
    }
    if (row->IsOpen()) {
        Collapse(index);
    } else {
        std::vector<CPropertyItem*> children;
        for (int i = 0; i < row->GetChildCount(); ++i) {
            children.push_back(row->GetChild(i));
        }
        // Inserting after the index puts the children before the next sibling: A, B becomes A, a1,
        // a2, B.
        m_rows.insert(m_rows.begin() + index + 1, children.begin(), children.end());
        row->SetOpen(true);
    }
    return true;
}

void CPropertyRowList::Collapse(int index)
{
    CPropertyItem* category = m_rows[index];
    auto first = m_rows.begin() + index + 1;
    // The search ends at the first row outside the category, which finds all its rows only because
    // descendants stand together. In A, a1, a2, B, collapsing A removes a1 and a2.
    auto last = std::find_if(first, m_rows.end(), [&](const CPropertyItem* row) { return !IsBeneath(row, category); });
    // A category that leaves the list closes, so that it opens one level
    // at a time when it is shown again.
    std::for_each(first, last, [](CPropertyItem* row) {
        if (row->IsCategory()) {
            row->SetOpen(false);
        }
    });
    m_rows.erase(first, last);
    category->SetOpen(false);
}

std::vector<CPropertyItem*> AlphabeticalRows(const std::vector<CPropertyItem*>& rows)
{
    std::vector<CPropertyItem*> flat;
    for (CPropertyItem* row : rows) {
        if (row->IsExpanded()) {
            for (int i = 0; i < row->GetChildCount(); ++i) {
                CPropertyItem* child = row->GetChild(i);
                // Its own children are not added here, so an open flag left set would make the
                // next Toggle collapse it instead of listing them.
                child->SetOpen(false);
                flat.push_back(child);
            }
        } else if (!row->IsShown() && (!row->GetParent() || row->GetParent()->IsExpanded())) {
            row->SetOpen(false);
            flat.push_back(row);
        }
    }
    // Stable: a later row goes before an earlier one only when its caption
    // is strictly smaller.
    std::stable_sort(flat.begin(), flat.end(),
                     [](const CPropertyItem* a, const CPropertyItem* b) { return a->GetCaption() < b->GetCaption(); });
    return flat;
}
