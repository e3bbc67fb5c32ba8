#pragma once

#include <vector>

class CPropertyItem;

// The rows of the property grid in display order. The list refers to rows
// that the panel owns; it opens and closes categories in place.
class CPropertyRowList {
public:
    const std::vector<CPropertyItem*>& Rows() const { return m_rows; }
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // Null outside the list.
    CPropertyItem* GetAt(int index) const;
    // The index of the row; -1 when it is not listed.
    int IndexOf(const CPropertyItem* row) const;

    void Append(CPropertyItem* row) { m_rows.push_back(row); }
    void Replace(std::vector<CPropertyItem*> rows) { m_rows = std::move(rows); }
    void Clear() { m_rows.clear(); }

    // The panel's way of adding a top-level row: a category is opened and
    // its children follow it, a child category opened with its own
    // children after it; two levels, no deeper.
    void AddExpanded(CPropertyItem* row);

    // A click on the expander of row `index`: an open category closes,
    // every row listed beneath it leaving the list (categories among them
    // closed too); a closed one opens with its children right after it, one
    // level. False, and nothing changed, for a value row or an index outside
    // the list.
    bool Toggle(int index);

private:
    void Collapse(int index);

    std::vector<CPropertyItem*> m_rows;
};

// The alphabetical view of the rows: the children of every heading category
// (closed, when they are categories) and the rows that belong to no heading,
// headings left out, sorted by caption; rows with equal captions keep their
// order.
std::vector<CPropertyItem*> AlphabeticalRows(const std::vector<CPropertyItem*>& rows);
