#pragma once

#include "props/PropertyItem.h"

#include <vector>

// A category row: an expander and its child rows, which it owns. A closed
// category with a summary shows its children's values joined by commas.
class CPropertyCategoryItem : public CPropertyItem {
public:
    // `expanded` for a heading that goes straight into the panel, not for a
    // sub-category.
    CPropertyCategoryItem(int captionId, bool expanded, bool summary);

    // The grey summary of the children's values, unless expanded or without
    // a summary.
    void DrawValue(CDC& dc, const CRect& rect) const override;
    // A box with a minus while open, a plus while closed.
    void DrawExpander(CDC& dc, const CRect& rect) const override;
    CPropertyItem* GetChild(int index) const override;
    int GetChildCount() const override { return static_cast<int>(m_children.size()); }
    bool IsCategory() const override { return true; }

    // Appends the row and answers it: the row is shown, this category is
    // shown when it is expanded, and the row's parent becomes this category.
    template <class Row>
    Row* AddItem(std::unique_ptr<Row> child)
    {
        Row* row = child.get();
        Adopt(std::move(child));
        return row;
    }

    // The texts of the children's values joined by ",".
    CString GetSummaryText() const;

    static constexpr COLORREF kSummaryColor = 0x808080;

private:
    void Adopt(std::unique_ptr<CPropertyItem> child);

    std::vector<std::unique_ptr<CPropertyItem>> m_children;
};
