/*
 * Turns pointer positions into grid rows and zones, and rows into cell rectangles, from the two
 * column widths and the fixed row and gutter sizes. SetClientWidth and DragBoundaryTo change the
 * widths, so cell rectangles computed earlier are out of date once either has moved the boundary.
 */
#include "editing/PropertyGridGeometry.h"

void CPropertyGridGeometry::SetClientWidth(int width)
{
    // An odd width loses a pixel: 101 gives 50 and 50.
    m_nameWidth = width / 2;
    m_valueWidth = width / 2;
}

CGridHit CPropertyGridGeometry::HitTest(int x, int y, int rows) const
{
    // Integer division rounds toward zero, so without the test a y of -5 would land in row 0.
    int row = y < 0 ? -1 : y / kRowHeight;
    if (row < 0 || row >= rows) {
        return {};
    }
    if (x < kOriginX) {
        return {EGridZone::kGutter, row};
    }
    // With the default widths 50 and 100, x from 15 to 67 is the name, 68 to 134 the value text
    // and 135 onward the button.
    if (x <= GetNameRight() + 2) {
        return {EGridZone::kName, row};
    }
    if (x < GetValueRight() - kButtonZone) {
        return {EGridZone::kValueText, row};
    }
    return {EGridZone::kValueButton, row};
}

bool CPropertyGridGeometry::IsOnBoundary(int x, int y, int rows) const
{
    return x >= GetNameRight() - 2 && x <= GetNameRight() + 2 && y >= -2 && y <= ContentHeight(rows);
}

bool CPropertyGridGeometry::DragBoundaryTo(int x)
{
    if (x - 2 < kOriginX) {
        return false;
    }
    int nameWidth = x - kOriginX;
    // The two widths keep their sum. From 50 and 100, x = 100 gives 85 and 65, while x = 130 would
    // leave the value 35 and is refused.
    int valueWidth = m_nameWidth + m_valueWidth - nameWidth;
    if (valueWidth <= kMinValueWidth) {
        return false;
    }
    m_nameWidth = nameWidth;
    m_valueWidth = valueWidth;
    return true;
}

CRect CPropertyGridGeometry::ExpanderRect(int row)
{
    return {2, RowTop(row) + 2, kOriginX, RowTop(row) + kRowHeight};
}

CRect CPropertyGridGeometry::NameRect(int row) const
{
    return {kOriginX + 2, RowTop(row), GetNameRight(), RowTop(row) + kRowHeight};
}

CRect CPropertyGridGeometry::ValueRect(int row) const
{
    return {GetNameRight() + 2, RowTop(row), GetValueRight(), RowTop(row) + kRowHeight};
}

CRect CPropertyGridGeometry::EditorRect(int row) const
{
    return {GetNameRight() + 2, RowTop(row) + 2, GetValueRight() - 15, RowTop(row) + kRowHeight};
}

CRect CPropertyGridGeometry::ButtonRect(int row) const
{
    return {GetValueRight() - 35, RowTop(row), GetValueRight() - 15, RowTop(row) + kRowHeight};
}

CRect CPropertyGridGeometry::HeadingRect(int row) const
{
    return {kOriginX + 2, RowTop(row) - 2, GetValueRight() - 2, RowTop(row) + kRowHeight + 2};
}
