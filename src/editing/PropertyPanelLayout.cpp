/*
 * Computes the panel's and the scroller's rectangles without touching a window. The panel is laid
 * out from top to bottom, with the scroller, splitter and description each placed from the bottom
 * edge of the part above, so the order of the steps matters.
 */
#include "editing/PropertyPanelLayout.h"

#include "editing/PropertyGridGeometry.h"

namespace {

constexpr int kSpare = 5;

CRect MovedTo(const CRect& rect, int top)
{
    return {rect.left, top, rect.right, top + rect.Height()};
}

} // namespace

CPropertyPanelLayout LayOutWithoutSelector(const CPropertyPanelLayout& now, int selectorTop, int panelHeight)
{
    CPropertyPanelLayout layout = now;
    layout.sortByCategory = MovedTo(now.sortByCategory, selectorTop + 2);
    layout.sortAlphabetically = MovedTo(now.sortAlphabetically, selectorTop + 2);
    int scrollerTop = layout.sortByCategory.bottom + 2;
    // The product is cut to a whole number: a panel height of 405 gives 283.
    layout.scroller =
        CRect(now.scroller.left, scrollerTop, now.scroller.right, scrollerTop + static_cast<int>(panelHeight * 0.7));
    layout.splitter = MovedTo(now.splitter, layout.scroller.bottom + 1);
    layout.description =
        CRect(now.description.left, layout.splitter.bottom + 1, now.description.right, panelHeight - 1);
    return layout;
}

CPropertyScrollLayout LayOutPropertyScroller(int rows, CSize scroller, int scrollBarWidth)
{
    int content = CPropertyGridGeometry::ContentHeight(rows);
    // Ten rows need 205 pixels: a scroller 205 high gives 0 and does not scroll, one 180 high
    // gives a range of 25.
    int range = content - scroller.cy + kSpare;
    if (range > 0) {
        return {CRect(0, 0, scroller.cx - scrollBarWidth, content + kSpare), range};
    }
    return {CRect(1, 1, scroller.cx - 1, scroller.cy - 1), 0};
}
