/*
 * Owns child rows and draws the category's own line: an expander box and, where allowed, a summary
 * built from the children's text values. Adopt is the one way in for a child and sets its shown
 * flag and parent before storing it. The expanded flag, fixed at construction, governs the summary
 * and the box's fill, while the open flag picks the minus or the plus.
 */
#include "props/PropertyCategoryItem.h"

#include "gdi/DC.h"
#include "gdi/PenStyles.h"
#include "gdi/StockObjects.h"
#include "gdi/SystemColors.h"

CPropertyCategoryItem::CPropertyCategoryItem(int captionId, bool expanded, bool summary)
    : CPropertyItem(captionId, 0, 0, expanded, summary, nullptr)
{
}

CPropertyItem* CPropertyCategoryItem::GetChild(int index) const
{
    if (index < 0 || index >= GetChildCount()) {
        return nullptr;
    }
    return m_children[index].get();
}

void CPropertyCategoryItem::Adopt(std::unique_ptr<CPropertyItem> child)
{
    if (!child) {
        return;
    }
    // An expanded heading is not adopted by another category, so it becomes shown with its first
    // child; a sub-category is shown when its parent adopts it.
    if (IsExpanded()) {
        SetShown();
    }
    child->SetShown();
    child->SetParent(this);
    m_children.push_back(std::move(child));
}

CString CPropertyCategoryItem::GetSummaryText() const
{
    CString text;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        // A child without a text adds an empty part: "10", no text and "20" give "10,,20".
        text += m_children[i]->GetTextValue();
    }
    return text;
}

void CPropertyCategoryItem::DrawValue(CDC& dc, const CRect& rect) const
{
    if (IsExpanded() || !HasSummary()) {
        return;
    }
    COLORREF oldColor = dc.SetTextColor(kSummaryColor);
    CRect area = rect;
    dc.DrawText(GetSummaryText(), &area, 0);
    dc.SetTextColor(oldColor);
}

void CPropertyCategoryItem::DrawExpander(CDC& dc, const CRect& rect) const
{
    // Dividing first keeps the side a multiple of 3: a row 20 high gives 20 / 6 * 3 = 9, and the
    // cross then lies 9 / 2 = 4 from the box's left and top.
    int side = (rect.bottom - rect.top) / 6 * 3;
    CRect box(rect.left + 1, rect.top + 1, rect.left + 1 + side, rect.top + 1 + side);
    if (IsExpanded()) {
        dc.FillRect(box, CBrush(GetSysColor(COLOR_BTNFACE)));
    }
    // The outline keeps the fill: it is drawn with a hollow brush.
    CBrush hollow;
    hollow.CreateStockObject(NULL_BRUSH);
    CBrush oldBrush = dc.SelectObject(hollow);
    dc.Rectangle(box);
    dc.SelectObject(oldBrush);

    int middleX = box.left + side / 2;
    int middleY = box.top + side / 2;
    dc.MoveTo(box.left, middleY);
    dc.LineTo(box.right, middleY);
    if (!IsOpen()) {
        dc.MoveTo(middleX, box.top);
        dc.LineTo(middleX, box.bottom);
    }
}
